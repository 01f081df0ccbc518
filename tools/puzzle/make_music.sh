#!/usr/bin/env bash
# Renders the puzzle's music from its ABC notation (tools/puzzle/music/) with abcmidi, FluidSynth and the GM
# soundfont, and encodes it with vorbis-tools: content/puzzle/music/*.ogg. The OGG files are kept in the
# repository; run this again only to change the music.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=content/puzzle/music
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for abc in tools/puzzle/music/*.abc; do
    name=$(basename "$abc" .abc)
    abc2midi "$abc" -o "$work/$name.mid" >/dev/null
    fluidsynth -ni -g 0.6 -r 44100 -F "$work/$name.wav" "$soundfont" "$work/$name.mid" >/dev/null
    # Trim the tail of silence so that the loop closes without a gap, then soften the ends of the loop.
    sox "$work/$name.wav" "$work/$name-cut.wav" silence -l 1 0.05 -60d reverse silence 1 0.05 -60d reverse
    sox "$work/$name-cut.wav" "$work/$name-trim.wav" fade q 0.02 "$(soxi -D "$work/$name-cut.wav")" 0.3
    oggenc -Q -q 3 -o "$out/$name.ogg" "$work/$name-trim.wav"
    echo "$out/$name.ogg: $(soxi -D "$out/$name.ogg") s"
done
