#!/usr/bin/env bash
# Writes the gallery list: each picture, in the order given, with its 3 x 3 tiles as cut_tiles.sh leaves them
# in the picture's tile folder (the game cuts the larger levels from the picture itself).
# Usage: make_gallery.sh NAME... > content/puzzle/data/Gallery.json
set -euo pipefail
tiles() {
    local folder=$1 count=$2 i
    for ((i = 0; i < count; ++i)); do
        printf '        "%s/tile-%d.png"%s\n' "$folder" "$i" "$([[ $i -lt $((count - 1)) ]] && echo ,)"
    done
}
echo '{'
echo '  "type": "GalleryDataList",'
echo '  "List": ['
last=${!#}
for name in "$@"; do
    base=puzzle/tiles/$name
    echo '    {'
    echo "      \"Image\": \"puzzle/pictures/$name.png\","
    echo '      "Tiles": ['
    tiles "$base" 9
    echo '      ]'
    [[ $name == "$last" ]] && echo '    }' || echo '    },'
done
echo '  ]'
echo '}'
