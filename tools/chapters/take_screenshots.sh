#!/usr/bin/env bash
# Takes the chapters' screenshots into docs/story/screenshots/: a line in each of the four languages, a choice,
# the typed band name in use, the player's figure turned by a drag, and the end panel.
set -euo pipefail
cd "$(dirname "$0")/../.."
velbrin=${VELBRIN:-build/app/velbrin}
out=docs/story/screenshots
mkdir -p "$out"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# A line in LANGUAGE (the stored language name) as the picture line-LANGUAGE.png.
for language in spanish english portuguese thai; do
    "$velbrin" run --screenshots "$shots" - >/dev/null <<SCRIPT
settings set PlayerName string Noa
settings set lang string $language
load Capitulo1
seconds 1
read 4
seconds 4
screenshot line-$language.png
SCRIPT
done

# Chapter 1 in english up to its end: a choice, the figure turned, the band's name typed and used, the end panel.
"$velbrin" run --screenshots "$shots" - >/dev/null <<'SCRIPT'
settings set PlayerName string Noa
settings set lang string english
settings set ColorHair string red
load Capitulo1
read
seconds 0.5
screenshot choice.png
choose 1
read
choose 1
read
choose 1
read
choose 1
read
choose 1
read
choose 2
read
choose 1
read 15
frames 30
drag PlayerFigure -36 0 3
frames 2
screenshot turned.png
click PlayerFigure
read
choose 1
read
type Field Sea Breeze
read 4
seconds 4
screenshot typed-name.png
read
choose 2
read
choose 1
read
seconds 0.5
screenshot end-panel.png
SCRIPT
cp "$shots"/*.png "$out"/
ls "$out"
