#!/usr/bin/env bash
# Renders the story art from the SVG sources in tools/story/art/ into content/story/art/ (or the folder given).
# The PNGs are kept in the repository; run this again after changing a source.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-content/story/art}
mkdir -p "$out"
for source in tools/story/art/*.svg tools/story/art/*/*.svg; do
    [[ -e $source ]] || continue
    relative=${source#tools/story/art/}
    target="$out/${relative%.svg}.png"
    mkdir -p "$(dirname "$target")"
    rsvg-convert "$source" -o "$target"
done
