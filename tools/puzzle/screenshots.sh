#!/usr/bin/env bash
# Writes pictures of every screen of the first start and the picture puzzle on the five screen shapes the
# game is made for (9:16, 9:19.5, 9:21, 3:4 and a 16:9 desktop window) to out/SHAPE/, to look at as a player.
# Needs a build (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
for shape in 720x1280 720x1560 720x1680 960x1280 1280x720; do
    build/app/velbrin run --window "$shape" --screenshots "out/$shape" tools/puzzle/screens.run | grep '^screenshot'
done
