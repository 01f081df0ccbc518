#!/usr/bin/env bash
# Writes the gallery list: each picture, in the order given as THEME/NAME, with its theme's language key and,
# where cut_tiles.sh left them in the picture's tile folder, its 3 x 3 tiles (the game cuts the other levels,
# and the first where there are no tile files, from the picture itself).
# Usage: make_gallery.sh THEME/NAME... > content/puzzle/data/Gallery.json
set -euo pipefail
content=$(cd "$(dirname "$0")/../../content" && pwd)
echo '{'
echo '  "type": "GalleryDataList",'
echo '  "List": ['
count=$#
n=0
for entry in "$@"; do
    theme=${entry%%/*}
    name=${entry#*/}
    n=$((n + 1))
    echo '    {'
    echo "      \"Image\": \"puzzle/pictures/$name.png\","
    if [[ -d $content/puzzle/tiles/$name ]]; then
        echo '      "Tiles": ['
        for ((i = 0; i < 9; ++i)); do
            printf '        "puzzle/tiles/%s/tile-%d.png"%s\n' "$name" "$i" "$([[ $i -lt 8 ]] && echo ,)"
        done
        echo '      ],'
    fi
    echo "      \"Theme\": \"puzzle_theme_$theme\""
    [[ $n -eq $count ]] && echo '    }' || echo '    },'
done
echo '  ]'
echo '}'
