#!/usr/bin/env bash
# Rasterises the game-service stand-in's art from the SVG sources beside this script into
# content/Resources/GameServices/ (or the folder given). The PNGs are kept in the repository.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../.."
out=${1:-content/Resources/GameServices}
mkdir -p "$out"
for svg in "$here"/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert "$svg" -o "$out/$name.png"
done
echo '{"border": [28, 28, 28, 28]}' >"$out/card.png.meta"
