#!/usr/bin/env bash
# Renders the story's sound: music loops and two melodic effects written in ABC (tools/chapters/music/) through
# abcmidi and FluidSynth with the General MIDI soundfont; ambience and the other effects synthesised with sox.
# Everything is encoded to OGG Vorbis. Output: content/story/audio/{music,ambience,sfx}/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-content/story/audio}
font=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
src=tools/chapters/music
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/music" "$out/ambience" "$out/sfx"
format=(-r 44100 -b 16 -c 2)

# ABC NAME DEST: the tune NAME.abc, rendered and encoded as DEST.ogg.
abc() {
    abc2midi "$src/$1.abc" -o "$work/$1.mid" >/dev/null
    fluidsynth -ni -q -g 0.7 -r 44100 -F "$work/$1.raw.wav" "$font" "$work/$1.mid" >/dev/null 2>&1
    sox "$work/$1.raw.wav" "${format[@]}" "$work/$1.wav" reverse silence 1 0.05 0.1% reverse gain -n -3
    oggenc -Q -q 2 -o "$2.ogg" "$work/$1.wav"
}
for tune in verano tension atardecer misterio ensayo ternura triste concierto navidad; do
    abc "$tune" "$out/music/$tune"
done
abc piano "$out/sfx/piano"
abc cajamusica "$out/sfx/cajamusica"

# sox recipes: NAME then the synthesis and effects; 20-second loops for ambience.
synth() {
    local file=$1; shift
    sox -n "${format[@]}" "$work/$(basename "$file").wav" "$@"
    oggenc -Q -q 1 -o "$file.ogg" "$work/$(basename "$file").wav"
}
# Waves: brown noise breathing in and out every eight seconds.
synth "$out/ambience/olas" synth 20 brownnoise lowpass 900 tremolo 0.125 70 gain -n -8 fade t 1 20 1
# Wind: pink noise through a narrow band, swaying slowly.
synth "$out/ambience/viento" synth 20 pinknoise bandpass 420 200h tremolo 0.2 60 gain -n -10 fade t 1 20 1
# A school corridor: a murmur of voices, far away.
synth "$out/ambience/instituto" synth 20 pinknoise bandpass 700 300h tremolo 5 40 tremolo 0.3 50 gain -n -14 fade t 1 20 1
# A crowd on the pier: a louder murmur over the sea.
sox -n "${format[@]}" "$work/m.wav" synth 20 pinknoise bandpass 600 500h tremolo 3.3 35 tremolo 0.4 40 gain -n -9
sox -n "${format[@]}" "$work/s.wav" synth 20 brownnoise lowpass 500 tremolo 0.125 60 gain -n -14
sox -m "$work/m.wav" "$work/s.wav" "$work/gente.wav" fade t 1 20 1
oggenc -Q -q 1 -o "$out/ambience/gente.ogg" "$work/gente.wav"
# The harbour: waves, and a gull now and then.
sox -n "${format[@]}" "$work/g.wav" synth 0.5 sine 1900-1300 tremolo 18 60 fade q 0.05 0.5 0.2 pad 4 5.5 gain -n -18
sox "$work/g.wav" "$work/g.wav" "$work/gulls.wav"
sox -n "${format[@]}" "$work/w.wav" synth 20 brownnoise lowpass 800 tremolo 0.1 70 gain -n -9
sox -m "$work/w.wav" "$work/gulls.wav" "$work/puerto.wav" fade t 1 20 1
oggenc -Q -q 1 -o "$out/ambience/puerto.ogg" "$work/puerto.wav"

# A phone ringing: two tones, three times.
sox -n "${format[@]}" "$work/r.wav" synth 0.4 sine 1400 sine 1750 remix 1,2 1,2 tremolo 20 80 pad 0 0.3 gain -n -6
sox "$work/r.wav" "$work/r.wav" "$work/r.wav" "$work/telefono.wav"
oggenc -Q -q 2 -o "$out/sfx/telefono.ogg" "$work/telefono.wav"
# An old phone: a bell struck twenty times a second.
sox -n "${format[@]}" "$work/b.wav" synth 1.2 square 880 tremolo 20 100 lowpass 3000 pad 0 0.8 gain -n -8
sox "$work/b.wav" "$work/b.wav" "$work/telefono_viejo.wav"
oggenc -Q -q 2 -o "$out/sfx/telefono_viejo.ogg" "$work/telefono_viejo.wav"
synth "$out/sfx/golpe" synth 0.6 sine 70-40 fade q 0.005 0.6 0.55 overdrive 10 gain -n -2
synth "$out/sfx/cuelgue" synth 0.08 whitenoise lowpass 2500 fade q 0.002 0.08 0.06 pad 0 0.3 gain -n -4
synth "$out/sfx/chispa" synth 0.9 whitenoise highpass 2000 tremolo 35 100 fade q 0.01 0.9 0.5 gain -n -6
synth "$out/sfx/zumbido" synth 2.5 sawtooth 50 lowpass 600 fade q 0.05 2.5 1.6 gain -n -6
# Footsteps: six muffled knocks on wooden stairs.
sox -n "${format[@]}" "$work/p.wav" synth 0.12 brownnoise lowpass 300 fade q 0.005 0.12 0.1 pad 0 0.45 gain -n -3
sox "$work/p.wav" "$work/p.wav" "$work/p.wav" "$work/p.wav" "$work/p.wav" "$work/p.wav" "$work/pasos.wav"
oggenc -Q -q 2 -o "$out/sfx/pasos.ogg" "$work/pasos.wav"
# Applause: many hands, as noise clapping fast and unevenly.
sox -n "${format[@]}" "$work/a.wav" synth 4 whitenoise bandpass 2200 1500h tremolo 13 90 tremolo 7.3 60 fade q 0.3 4 1.5 gain -n -6
oggenc -Q -q 2 -o "$out/sfx/aplausos.ogg" "$work/a.wav"
find "$out" -name '*.ogg' | wc -l
