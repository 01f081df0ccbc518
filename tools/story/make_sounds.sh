#!/usr/bin/env bash
# Renders the story sample's music from ABC notation (abc2midi, FluidSynth with the GM soundfont) and
# synthesises its wind ambience with sox. Output: content/story/audio/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=content/story/audio
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2

abc2midi tools/story/sound/hilltop.abc -o "$work/hilltop.mid" >/dev/null
fluidsynth -ni -g 0.6 -r 44100 -F "$work/hilltop.wav" "$soundfont" "$work/hilltop.mid" >/dev/null
sox "$work/hilltop.wav" "$work/trimmed.wav" silence 1 0.01 0.1% reverse silence 1 0.01 0.1% reverse
sox "$work/trimmed.wav" -b 16 -c 2 "$work/music.wav" reverb 25 gain -n -3 fade 0.05 -0 0.4
oggenc -Q -q 4 "$work/music.wav" -o "$out/hilltop.ogg"

# Wind: brown noise, low-passed, swelling slowly; the ends match so that it loops.
sox -n -r 44100 -b 16 -c 2 "$work/wind.wav" synth 12 brownnoise synth 12 sine amod 0.12 60 \
    lowpass 700 tremolo 0.25 40 gain -n -6 fade t 0.5 12 0.5
oggenc -Q -q 3 "$work/wind.wav" -o "$out/wind.ogg"

# A soft whoosh for the kite going up.
sox -n -r 44100 -b 16 -c 1 "$work/whoosh.wav" synth 1.2 pinknoise band -n 900 600 fade q 0.3 1.2 0.8 gain -n -4
oggenc -Q -q 3 "$work/whoosh.wav" -o "$out/whoosh.ogg"
# Mira's voice: a run of short sung syllables, her "voice-over" in every language.
syllables=()
for pitch in 560 620 520 680 600 540 640 700 580 520; do
    i=${#syllables[@]}
    sox -n -r 44100 -b 16 -c 1 "$work/s$i.wav" synth 0.085 triangle "$pitch" synth 0.085 sine amod 18 60 \
        fade q 0.012 0.085 0.03 gain -n -8
    sox -n -r 44100 -b 16 -c 1 "$work/g$i.wav" trim 0 0.035
    syllables+=("$work/s$i.wav" "$work/g$i.wav")
done
sox "${syllables[@]}" -b 16 "$work/voice.wav" lowpass 3000 reverb 15
oggenc -Q -q 3 "$work/voice.wav" -o "$out/mira_voice.ogg"
soxi -D "$out"/*.ogg
