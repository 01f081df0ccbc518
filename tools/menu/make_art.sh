#!/usr/bin/env bash
# Rasterises the menu's art (the menu character in layers, her hairstyles and hat, the bay behind her,
# the colour picker's parts) from the SVG sources beside this script into content/art/menu/.
# The PNGs are kept in the repository; run this again only after changing a source.
set -euo pipefail
cd "$(dirname "$0")"
out=${1:-../../content/art/menu}
mkdir -p "$out"
for svg in svg/*.svg; do
    rsvg-convert "$svg" -o "$out/$(basename "${svg%.svg}").png"
done
