#!/usr/bin/env bash
# Writes the gallery list: each picture, in the order given, with its tiles for every level as cut_tiles.sh
# leaves them (3 x 3 in the picture's tile folder, the larger levels in a folder named by their pieces).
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
    for pieces in 16 25 36; do
        echo '      ],'
        echo "      \"Tiles$pieces\": ["
        tiles "$base/$pieces" "$pieces"
    done
    echo '      ]'
    [[ $name == "$last" ]] && echo '    }' || echo '    },'
done
echo '  ]'
echo '}'
