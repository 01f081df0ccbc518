#!/usr/bin/env bash
# Synthesises the puzzle's two clips with sox: the chime of a placed piece and the game-over fanfare.
# Output: content/puzzle/sounds/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=content/puzzle/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
format=(-r 44100 -b 16 -c 1)

# A small bell: three partials, a sharp strike and a ringing decay.
sox -n "${format[@]}" "$work/a.wav" synth 0.9 sine 1318.5 fade q 0.004 0.9 0.85
sox -n "${format[@]}" "$work/b.wav" synth 0.9 sine 1975.5 fade q 0.004 0.6 0.55 vol 0.5
sox -n "${format[@]}" "$work/c.wav" synth 0.9 sine 2637 fade q 0.002 0.3 0.28 vol 0.3
sox -m "$work/a.wav" "$work/b.wav" "$work/c.wav" "${format[@]}" "$out/match_chime.wav" reverb 30 gain -n -4

# A rising arpeggio ending on a held chord.
notes=(C5 E5 G5)
parts=()
for i in "${!notes[@]}"; do
    sox -n "${format[@]}" "$work/n$i.wav" synth 0.16 pluck "${notes[$i]}" fade q 0.003 0.16 0.05
    parts+=("$work/n$i.wav")
done
sox -n "${format[@]}" "$work/c1.wav" synth 1.2 pluck C6 fade q 0.003 1.2 0.9
sox -n "${format[@]}" "$work/c2.wav" synth 1.2 pluck G5 fade q 0.003 1.2 0.9 vol 0.7
sox -n "${format[@]}" "$work/c3.wav" synth 1.2 pluck E5 fade q 0.003 1.2 0.9 vol 0.6
sox -m "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "${format[@]}" "$work/chord.wav"
sox "${parts[@]}" "$work/chord.wav" "${format[@]}" "$out/game_over.wav" reverb 45 gain -n -3
soxi -D "$out/match_chime.wav" "$out/game_over.wav"
