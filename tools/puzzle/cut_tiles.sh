#!/usr/bin/env bash
# Cuts a square picture into N x N tiles in slot order (rows from the top, left to right): tile-0, tile-1...,
# each with its sprite settings: 1.61 world units wide, a hair over a slot's 1.6 on a board of 3 x 3, so that
# neighbouring tiles meet without a seam on any screen (the board scales its pieces down at larger N). TILE
# is the side of a tile in pixels (default: the picture's side / N); smaller tiles keep the harder levels'
# files small, the pieces being small on the screen too.
# Usage: cut_tiles.sh PICTURE.png OUTPUT_DIR [N [TILE]]
set -euo pipefail
picture=$1
dir=$2
n=${3:-3}
size=$(identify -format '%w' "$picture")
tile=${4:-$((size / n))}
mkdir -p "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert "$picture" -resize "$((tile * n))x$((tile * n))!" "$work/source.png"
for ((row = 0; row < n; ++row)); do
    for ((col = 0; col < n; ++col)); do
        index=$((row * n + col))
        convert "$work/source.png" -crop "${tile}x${tile}+$((col * tile))+$((row * tile))" +repage \
            -define png:compression-level=9 "$dir/tile-$index.png"
        printf '{"pixelsPerUnit": %s}\n' "$(echo "scale=4; $tile / 1.61" | bc)" > "$dir/tile-$index.png.meta"
    done
done
echo "$dir: $((n * n)) tiles of ${tile}px"
