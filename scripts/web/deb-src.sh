#!/usr/bin/env bash
# Adds source entries beside the machine's own Debian package entries (where it has none), so that
# `apt-get source` reaches the archive that the machine installs from, whichever mirror that is.
set -euo pipefail
if apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
    exit 0
fi
if [[ $(id -u) -ne 0 ]]; then sudo=sudo; else sudo=; fi
name=velbrin-deb-src
# deb822 files: each Debian stanza whose types include deb, again as deb-src.
for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e $f && $(basename "$f") != $name.sources ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
done | $sudo tee /etc/apt/sources.list.d/$name.sources >/dev/null
# One-line lists: each Debian deb line again as deb-src.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -e $f && $(basename "$f") != $name.list ]] || continue
    sed -n 's/^[[:space:]]*deb\([[:space:]].*debian.*\)$/deb-src\1/p' "$f"
done | $sudo tee /etc/apt/sources.list.d/$name.list >/dev/null
for f in /etc/apt/sources.list.d/$name.sources /etc/apt/sources.list.d/$name.list; do
    [[ -s $f ]] || $sudo rm -f "$f"
done
echo "web: added Debian's source entries beside the machine's own; updating the package lists"
$sudo apt-get update -qq
