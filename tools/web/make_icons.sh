#!/usr/bin/env bash
# Rasterises the web game's home-screen icon from icon.svg beside this script into web/page/icons/.
# The PNGs are kept in the repository; run this again only after changing the source.
set -euo pipefail
cd "$(dirname "$0")"
out=${1:-../../web/page/icons}
mkdir -p "$out"
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" icon.svg -o "$out/icon-$size.png"
done
