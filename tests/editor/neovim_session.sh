#!/usr/bin/env bash
# Runs the Neovim session (neovim_session.lua) against VELBRIN's language server on a story of its own.
set -euo pipefail
velbrin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/content/story"
echo '{"scenes": []}' >"$work/content/build.json"
printf '%s\n' '@flowchart t' '== Start' ': Hola.   #t.001' '-> Later' '== Later' '-> Nowhere' >"$work/content/story/t.story"
command -v nvim >/dev/null || { echo "neovim is not installed (scripts/setup.sh installs it for ./test)"; exit 1; }
HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state \
    VELBRIN=$velbrin STORY=$work/content/story/t.story \
    timeout 60 nvim --headless --clean -n -c "luafile $here/neovim_session.lua"
echo "neovim session: diagnostics received, jumped to the block"
