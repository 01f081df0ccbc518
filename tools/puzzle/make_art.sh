#!/usr/bin/env bash
# Builds the picture generator, paints the puzzle's pictures and board art, cuts the pictures into tiles and
# writes the sprite settings beside them. Output: content/puzzle/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=content/puzzle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -o "$work/picture_generator" tools/puzzle/PictureGenerator.cpp $(pkg-config --cflags --libs sdl2 SDL2_image)
"$work/picture_generator" "$out"

# Pictures show 4 world units wide in the gallery; tiles 1.6 units on the board of 3 x 3. The first six
# pictures have tile files of their own; the game cuts every other piece from the picture itself.
postcards=(sunset_lake moonlit_village coral_reef balloon_valley lighthouse_cove lantern_festival)
for picture in "$out"/pictures/*.png; do
    echo '{"pixelsPerUnit": 180}' > "$picture.meta"
done
for name in "${postcards[@]}"; do
    tools/puzzle/cut_tiles.sh "$out/pictures/$name.png" "$out/tiles/$name"
done
# The gallery keeps each theme together; the first six keep their places, which the players' records use.
entries=()
for name in "${postcards[@]}"; do entries+=("postcards/$name"); done
for theme in harbour lighthouse band festival; do
    for light in dawn noon sunset dusk night storm; do entries+=("$theme/${theme}_$light"); done
done
tools/puzzle/make_gallery.sh "${entries[@]}" > "$out/data/Gallery.json"
echo '{"pixelsPerUnit": 100}' > "$out/board/slot.png.meta"
echo '{"pixelsPerUnit": 62.5}' > "$out/board/highlight.png.meta"
echo '{"pixelsPerUnit": 150}' > "$out/board/piece_shadow.png.meta"
echo '{"pixelsPerUnit": 180}' > "$out/board/picture_shadow.png.meta"
echo '{"pixelsPerUnit": 100}' > "$out/board/board_back.png.meta"
echo '{"pixelsPerUnit": 100}' > "$out/board/tray.png.meta"
echo '{"pixelsPerUnit": 128}' > "$out/board/backdrop.png.meta"
