#!/usr/bin/env bash
# Installs the build under a temporary prefix and checks the content from elsewhere than the source tree:
# the executable finds share/velbrin/content itself, and the drawing backend's module in lib/.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd /
"$prefix/bin/velbrin" check
printf 'frames 1\nscreenshot first.png\n' | "$prefix/bin/velbrin" run --screenshots "$prefix/shots" -
test -s "$prefix/shots/first.png"
