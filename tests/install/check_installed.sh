#!/usr/bin/env bash
# Installs the build under a temporary prefix and checks the content from elsewhere than the source tree:
# the executable finds share/velbrin/content itself.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd /
"$prefix/bin/velbrin" check
