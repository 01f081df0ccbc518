#!/usr/bin/env bash
# Cuts a square picture into 3 x 3 tiles in slot order (rows from the top, left to right): tile-0 .. tile-8,
# each with its sprite settings: 1.61 world units wide, a hair over a slot's 1.6, so that neighbouring tiles
# meet without a seam on any screen.
# Usage: cut_tiles.sh PICTURE.png OUTPUT_DIR
set -euo pipefail
picture=$1
dir=$2
mkdir -p "$dir"
size=$(identify -format '%w' "$picture")
tile=$((size / 3))
for row in 0 1 2; do
    for col in 0 1 2; do
        index=$((row * 3 + col))
        convert "$picture" -crop "${tile}x${tile}+$((col * tile))+$((row * tile))" +repage "$dir/tile-$index.png"
        printf '{"pixelsPerUnit": %s}\n' "$(echo "scale=4; $tile / 1.61" | bc)" > "$dir/tile-$index.png.meta"
    done
done
echo "$dir: 9 tiles of ${tile}px"
