#!/usr/bin/env bash
# Synthesises the puzzle's clips with sox: the chime of a placed piece, the game-over fanfare, the sparkle of a
# completed picture, and the small sounds of a tap, a turn, a pick-up, a wrong drop and an advert closing.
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
# A sparkle: quick rising bells over a soft shimmer.
sparkle=()
for n in C6 E6 G6 C7; do
    sox -n "${format[@]}" "$work/s$n.wav" synth 0.5 sine "$n" fade q 0.002 0.5 0.45 vol 0.6
    sox "$work/s$n.wav" "${format[@]}" "$work/p$n.wav" pad "$(awk "BEGIN {print ${#sparkle[@]} * 0.07}")"
    sparkle+=("$work/p$n.wav")
done
sox -n "${format[@]}" "$work/shimmer.wav" synth 0.9 pinknoise highpass 5000 fade q 0.05 0.9 0.6 vol 0.08
sox -m "${sparkle[@]}" "$work/shimmer.wav" "${format[@]}" "$out/celebration.wav" reverb 50 gain -n -3

# A soft tap of a button: a short, dull knock.
sox -n "${format[@]}" "$out/tap.wav" synth 0.05 sine 880 fade q 0.001 0.05 0.045 lowpass 3000 gain -n -8
# A turn: a quick wooden click with a slide.
sox -n "${format[@]}" "$out/turn.wav" synth 0.09 sine 600:900 fade q 0.002 0.09 0.07 gain -n -9
# A pick-up: a light pop.
sox -n "${format[@]}" "$out/pickup.wav" synth 0.07 sine 420:760 fade q 0.002 0.07 0.05 gain -n -10
# A wrong drop: two low notes falling.
sox -n "${format[@]}" "$work/w1.wav" synth 0.09 triangle 330 fade q 0.003 0.09 0.04
sox -n "${format[@]}" "$work/w2.wav" synth 0.16 triangle 247 fade q 0.003 0.16 0.1
sox "$work/w1.wav" "$work/w2.wav" "${format[@]}" "$out/wrong.wav" lowpass 2000 gain -n -8
# The advert stand-in closing: a short breath down.
sox -n "${format[@]}" content/Resources/Ads/close.wav synth 0.18 sine 900:500 fade q 0.005 0.18 0.12 gain -n -11

soxi -D "$out"/*.wav
