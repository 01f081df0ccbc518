#!/usr/bin/env bash
# Draws the small marks of the puzzle and start screens from SVG with rsvg-convert: the check mark of a chosen
# language or a finished picture, the shine that sweeps over a completed picture and the music switch.
# Output: content/puzzle/board/. The PNGs are kept in the repository; run this again only to change the look.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=content/puzzle/board
mkdir -p "$out"

rsvg-convert -w 96 -h 96 -o "$out/check.png" /dev/stdin <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
  <circle cx="48" cy="50" r="42" fill="#1f5e35" opacity="0.35"/>
  <circle cx="48" cy="46" r="42" fill="#3fa65a" stroke="#e9ffe9" stroke-width="5"/>
  <path d="M27 48 L42 63 L70 31" fill="none" stroke="#ffffff" stroke-width="11" stroke-linecap="round"
        stroke-linejoin="round"/>
</svg>
SVG

rsvg-convert -w 256 -h 512 -o "$out/shine.png" /dev/stdin <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 512">
  <defs>
    <linearGradient id="band" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fff8e0" stop-opacity="0"/>
      <stop offset="0.42" stop-color="#fff8e0" stop-opacity="0.55"/>
      <stop offset="0.5" stop-color="#ffffff" stop-opacity="0.9"/>
      <stop offset="0.58" stop-color="#fff8e0" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#fff8e0" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <rect width="256" height="512" fill="url(#band)"/>
</svg>
SVG

# The music switch: a pair of notes on a dark disc (dimmed by the game while the music is off).
rsvg-convert -w 96 -h 96 -o "$out/music.png" /dev/stdin <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
  <circle cx="48" cy="48" r="44" fill="#1c1230" opacity="0.55"/>
  <path d="M40 24 L70 18 L70 62" fill="none" stroke="#fff3d6" stroke-width="7" stroke-linejoin="round"/>
  <path d="M40 24 L40 68" fill="none" stroke="#fff3d6" stroke-width="7"/>
  <ellipse cx="32" cy="68" rx="10" ry="8" fill="#fff3d6"/>
  <ellipse cx="62" cy="62" rx="10" ry="8" fill="#fff3d6"/>
</svg>
SVG

echo '{"pixelsPerUnit": 100}' > "$out/check.png.meta"
echo '{"pixelsPerUnit": 100}' > "$out/music.png.meta"
echo '{"pixelsPerUnit": 100}' > "$out/shine.png.meta"
