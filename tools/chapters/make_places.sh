#!/usr/bin/env bash
# Draws the story's places (720 x 1280 backgrounds) and props as SVG, rasterised with rsvg-convert.
# The coast road is drawn twice as wide and tiles sideways, for the scrolling ride.
# Output: content/story/art/places/ and content/story/art/props/.
set -euo pipefail
cd "$(dirname "$0")/../.."
places=${1:-content/story/art/places}
props=${2:-content/story/art/props}
mkdir -p "$places" "$props"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# svg NAME W H BODY: writes the picture NAME.png into the folder given by $dest.
svg() {
    printf "<svg xmlns='http://www.w3.org/2000/svg' width='%s' height='%s' viewBox='0 0 %s %s'>%s</svg>" \
        "$2" "$3" "$2" "$3" "$4" >"$work/$1.svg"
    rsvg-convert -w "$2" -h "$3" "$work/$1.svg" -o "$dest/$1.png"
}

# Sky from TOP to BOTTOM colour over the height H.
sky() { echo "<defs><linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='$1'/><stop offset='1' stop-color='$2'/></linearGradient></defs><rect width='100%' height='$3' fill='url(#sky)'/>"; }
# Sea from the horizon Y down to Y2, with a few light strokes.
sea() {
    echo "<rect y='$1' width='100%' height='$(($2 - $1))' fill='$3'/>"
    local i y
    for i in 0 1 2 3 4 5; do
        y=$(($1 + 20 + i * ($2 - $1) / 7))
        echo "<path d='M $((40 + i * 97 % 300)) $y h 120 M $((380 + i * 53 % 260)) $((y + 14)) h 90' stroke='$4' stroke-width='4' stroke-linecap='round' opacity='0.6'/>"
    done
}
# Stars over the top H pixels.
stars() {
    local i x y
    RANDOM=11
    for ((i = 0; i < 60; i++)); do
        x=$((RANDOM % 720)); y=$((RANDOM % $1))
        echo "<circle cx='$x' cy='$y' r='$((1 + RANDOM % 3))' fill='#fff' opacity='0.$((4 + RANDOM % 6))'/>"
    done
}
# A lighthouse with its foot at X,Y and height H; LIGHT is the lamp colour.
lighthouse() {
    local x=$1 y=$2 h=$3 light=$4 w=$(($3 / 5))
    local top=$((y - h)) tw=$((w * 7 / 10))
    echo "<path d='M $((x - w / 2)) $y L $((x - tw / 2)) $top L $((x + tw / 2)) $top L $((x + w / 2)) $y Z' fill='#f4efe6'/>"
    local i
    for i in 1 3; do
        local a=$((y - h * i / 4)) b=$((y - h * (i + 1) / 4))
        echo "<path d='M $((x - w / 2 + (w - tw) * i / 8)) $a L $((x - w / 2 + (w - tw) * (i + 1) / 8)) $b L $((x + w / 2 - (w - tw) * (i + 1) / 8)) $b L $((x + w / 2 - (w - tw) * i / 8)) $a Z' fill='#c8423a'/>"
    done
    echo "<rect x='$((x - tw / 2 - 6))' y='$((top - 8))' width='$((tw + 12))' height='10' fill='#33323a'/>"
    echo "<rect x='$((x - tw / 3))' y='$((top - h / 7))' width='$((tw * 2 / 3))' height='$((h / 7 - 8))' fill='$light'/>"
    echo "<path d='M $((x - tw / 2)) $((top - h / 7)) Q $x $((top - h / 4)) $((x + tw / 2)) $((top - h / 7)) Z' fill='#33323a'/>"
}
# A figure of the crowd seen from behind, at X with the head at Y.
crowd() {
    local i x
    for ((i = 0; i < 14; i++)); do
        x=$((i * 56 + (i % 3) * 9))
        echo "<circle cx='$x' cy='$(($1 + (i % 4) * 12))' r='26' fill='$2'/><rect x='$((x - 34))' y='$(($1 + 20 + (i % 4) * 12))' width='68' height='200' rx='30' fill='$2'/>"
    done
}

dest=$places
svg Bg-Aula 720 1280 "<rect width='720' height='1280' fill='#f1dfc2'/><rect y='880' width='720' height='400' fill='#b7875a'/>
<path d='M 0 880 H 720' stroke='#8a5d38' stroke-width='10'/>
$(for i in 0 1 2 3 4 5 6 7; do echo "<path d='M $((i * 100)) 880 L $((i * 100 - 60)) 1280' stroke='#a2744c' stroke-width='4'/>"; done)
<rect x='90' y='170' width='540' height='380' rx='12' fill='#8a5d38'/><rect x='110' y='190' width='500' height='340' fill='#8fd3f0'/>
<rect x='110' y='400' width='500' height='130' fill='#2f8fbf'/><path d='M 130 430 h 80 M 330 470 h 120 M 480 440 h 70' stroke='#d9f2ff' stroke-width='5'/>
<path d='M 360 190 V 530 M 110 360 H 610' stroke='#8a5d38' stroke-width='12'/>
<circle cx='520' cy='250' r='38' fill='#fff2b0'/>
<rect x='40' y='620' width='150' height='210' fill='#e0604f'/><rect x='56' y='640' width='118' height='60' fill='#fff4e2'/><text x='115' y='682' font-family='DejaVu Sans' font-size='30' text-anchor='middle' fill='#2e1936'>♪ ♫</text>
<rect x='520' y='600' width='140' height='190' fill='#3d7cc9'/><circle cx='590' cy='690' r='46' fill='#ffd27a'/>
<path d='M 240 700 h 300 v 200 h -300 Z' fill='#2e2226'/><rect x='250' y='720' width='280' height='60' fill='#f6f1e8'/>
$(for i in 0 1 2 3 4 5 6 7 8 9; do echo "<rect x='$((258 + i * 27))' y='720' width='12' height='36' fill='#2e2226'/>"; done)
<rect x='250' y='900' width='20' height='120' fill='#2e2226'/><rect x='510' y='900' width='20' height='120' fill='#2e2226'/>"

svg Bg-Paseo 720 1280 "$(sky '#f7a35c' '#fbd89a' 700)$(sea 700 1000 '#3b6f9c' '#ffd9a0')
<circle cx='360' cy='700' r='110' fill='#ffcf6e' opacity='0.85'/>$(sea 700 1000 '#3b6f9c' '#ffd9a0')
$(lighthouse 610 700 300 '#ffe9a8')
<rect y='1000' width='720' height='280' fill='#d8c7a8'/>
<rect y='940' width='720' height='14' fill='#f4efe6'/>$(for i in 0 1 2 3 4 5 6 7 8 9 10 11; do echo "<rect x='$((i * 64 + 10))' y='954' width='10' height='56' fill='#f4efe6'/>"; done)
<rect x='110' y='640' width='10' height='370' fill='#2e2a33'/><circle cx='115' cy='630' r='24' fill='#fff1b8'/>
<rect x='470' y='760' width='8' height='250' fill='#2e2a33'/><circle cx='474' cy='752' r='18' fill='#fff1b8'/>"

svg Bg-Faro 720 1280 "$(sky '#7fb5e3' '#d8ecf7' 820)$(sea 820 1040 '#2d6f9a' '#cfe9f7')
<path d='M 0 1280 V 980 Q 120 900 260 950 Q 420 860 560 930 Q 660 900 720 950 V 1280 Z' fill='#7a6c60'/>
<path d='M 0 1280 V 1060 Q 200 1010 360 1060 Q 520 1010 720 1070 V 1280 Z' fill='#5d5249'/>
$(lighthouse 360 960 720 '#fff4c4')
<path d='M 320 960 v -120 a 40 40 0 0 1 80 0 v 120 Z' fill='#3e78b8'/>"

svg Bg-Almacen 720 1280 "<rect width='720' height='1280' fill='#5b4a3e'/>
$(for r in 0 1 2 3 4 5 6 7 8 9 10; do for c in 0 1 2 3 4 5; do echo "<rect x='$((c * 130 - (r % 2) * 65))' y='$((r * 80))' width='124' height='74' rx='8' fill='#6b584a'/>"; done; done)
<rect y='900' width='720' height='380' fill='#3c2f27'/>
<path d='M 250 180 h 220 v 260 h -220 Z' fill='#1d3550'/><circle cx='300' cy='250' r='4' fill='#fff'/><circle cx='420' cy='300' r='3' fill='#fff'/><path d='M 360 180 v 260 M 250 310 h 220' stroke='#4a3a2f' stroke-width='12'/>
<path d='M 540 900 L 540 300 Q 600 280 660 300 L 660 900' fill='#4a3a2f'/>$(for i in 0 1 2 3 4 5 6 7; do echo "<rect x='540' y='$((320 + i * 72))' width='120' height='14' fill='#7b6553'/>"; done)
<rect x='60' y='760' width='170' height='140' fill='#8a6a4a'/><rect x='80' y='700' width='130' height='60' fill='#9a7a5a'/>
<path d='M 60 830 h 170' stroke='#6a4a2a' stroke-width='5'/>
<path d='M 300 900 q 40 -30 80 0 q 40 30 80 0' stroke='#222' stroke-width='8' fill='none'/>
<circle cx='360' cy='560' r='12' fill='#ffd27a'/><path d='M 360 560 L 360 120' stroke='#222' stroke-width='3'/>
<ellipse cx='360' cy='1100' rx='300' ry='40' fill='#2e241d'/>"

svg Bg-FaroNoche 720 1280 "$(sky '#0c1330' '#2a3566' 840)$(stars 700)<circle cx='140' cy='180' r='60' fill='#f4f1dc'/><circle cx='162' cy='166' r='58' fill='#0c1330' opacity='0.25'/>
$(sea 840 1060 '#14284a' '#5d79a8')
<path d='M 360 380 L 720 300 L 720 440 Z' fill='#fff7c8' opacity='0.18'/>
<path d='M 0 1280 V 1000 Q 140 930 280 980 Q 420 900 560 960 Q 660 930 720 980 V 1280 Z' fill='#2c2630'/>
$(lighthouse 360 990 700 '#ffe9a0')
<rect x='330' y='500' width='60' height='60' fill='#ffd27a' opacity='0.9'/>"

svg Bg-Muelle 720 1280 "$(sky '#f08a5d' '#ffcf8a' 760)$(sea 760 980 '#3a5f8f' '#ffd0a0')
<rect x='60' y='300' width='600' height='460' fill='#2a2030'/><rect x='40' y='280' width='640' height='40' fill='#3a3040'/>
$(for i in 0 1 2 3 4 5; do echo "<circle cx='$((90 + i * 108))' cy='300' r='16' fill='#fff1b8'/><path d='M $((90 + i * 108)) 316 L $((40 + i * 108)) 760 L $((140 + i * 108)) 760 Z' fill='#fff1b8' opacity='0.12'/>"; done)
<rect x='60' y='700' width='600' height='70' fill='#6b4a3a'/>
<rect x='120' y='560' width='90' height='140' fill='#111'/><circle cx='165' cy='600' r='26' fill='#333'/><circle cx='165' cy='660' r='30' fill='#333'/>
<rect x='510' y='560' width='90' height='140' fill='#111'/><circle cx='555' cy='600' r='26' fill='#333'/><circle cx='555' cy='660' r='30' fill='#333'/>
<rect y='980' width='720' height='300' fill='#8a6a4e'/>$(for i in 0 1 2 3 4 5 6 7 8; do echo "<path d='M 0 $((990 + i * 34)) H 720' stroke='#6e5340' stroke-width='3'/>"; done)
$(crowd 1080 '#2b2233')"

svg Bg-MuelleNoche 720 1280 "$(sky '#101a3a' '#34407a' 760)$(stars 600)<circle cx='560' cy='200' r='54' fill='#f6f2dd'/>
$(sea 760 1280 '#0f2143' '#6d86b8')<path d='M 540 780 h 40 M 520 840 h 80 M 530 900 h 60 M 545 960 h 30' stroke='#f6f2dd' stroke-width='6' opacity='0.7'/>
$(lighthouse 120 760 260 '#ffe9a0')
<path d='M 180 1280 L 300 820 L 420 820 L 540 1280 Z' fill='#5a4636'/>
$(for i in 0 1 2 3 4 5 6 7 8; do echo "<path d='M $((300 - i * 14)) $((820 + i * 52)) H $((420 + i * 14))' stroke='#45352a' stroke-width='4'/>"; done)
<rect x='296' y='700' width='8' height='130' fill='#222'/><circle cx='300' cy='696' r='14' fill='#ffe7a0'/>
<rect x='416' y='700' width='8' height='130' fill='#222'/><circle cx='420' cy='696' r='14' fill='#ffe7a0'/>"

svg Bg-Playa 720 1280 "$(sky '#6fb7ea' '#d9f0fb' 700)<circle cx='580' cy='170' r='70' fill='#fff3b0'/>$(sea 700 930 '#2f86b8' '#d8f1ff')
<path d='M 0 930 Q 180 900 360 940 Q 540 980 720 930 V 1280 H 0 Z' fill='#f2dcae'/>
<path d='M 0 940 Q 180 910 360 950 Q 540 990 720 940' stroke='#fff' stroke-width='10' fill='none' opacity='0.8'/>
<path d='M 140 1180 L 170 860' stroke='#6b4a3a' stroke-width='8'/><path d='M 40 880 Q 170 760 300 880 Z' fill='#e0604f'/><path d='M 105 880 Q 170 770 235 880' fill='#fff4e2'/>
<path d='M 470 1000 l 160 0 l -20 50 l -120 0 Z' fill='#3d7cc9'/><path d='M 550 1000 L 550 900' stroke='#6b4a3a' stroke-width='6'/><path d='M 550 900 L 610 960 L 550 960 Z' fill='#fff4e2'/>
<circle cx='420' cy='1160' r='10' fill='#fff'/><circle cx='250' cy='1100' r='7' fill='#f7c1b0'/>"

svg Bg-Puerto 720 1280 "$(sky '#c4d7e6' '#f0ece2' 720)$(sea 720 1280 '#3f6f86' '#c7dde6')
<rect x='0' y='560' width='260' height='160' fill='#e8e0d0'/><rect x='30' y='600' width='40' height='50' fill='#3f6f86'/><rect x='100' y='600' width='40' height='50' fill='#3f6f86'/><path d='M 0 560 L 130 480 L 260 560 Z' fill='#c8423a'/>
<rect x='470' y='600' width='250' height='120' fill='#f2ead8'/><path d='M 470 600 L 595 530 L 720 600 Z' fill='#9c7452'/>
<path d='M 90 980 Q 360 1080 630 980 L 590 1060 Q 360 1130 130 1060 Z' fill='#3e78b8'/><path d='M 120 1000 Q 360 1090 600 1000' stroke='#fff' stroke-width='8' fill='none'/>
<path d='M 360 990 V 700' stroke='#5b4a3e' stroke-width='10'/><path d='M 368 720 L 520 960 L 368 960 Z' fill='#f4efe6'/>
<path d='M 0 1180 H 720' stroke='#c7dde6' stroke-width='4' opacity='0.6'/>"

svg Bg-FaroNavidad 720 1280 "$(sky '#0e1a38' '#3b3f76' 900)$(stars 800)
<path d='M 0 1280 V 980 Q 160 930 300 970 Q 460 920 600 970 Q 680 950 720 970 V 1280 Z' fill='#2a2a3a'/>
$(lighthouse 360 990 700 '#ffe29a')
$(for i in 0 1 2 3 4 5 6 7 8 9 10 11; do c=('#ff5b5b' '#ffd24a' '#6be28f' '#5bb8ff'); echo "<circle cx='$((300 + (i % 2) * 120 - i * 3))' cy='$((400 + i * 48))' r='9' fill='${c[$((i % 4))]}'/>"; done)
<path d='M 300 420 Q 360 460 420 420 M 290 560 Q 360 600 430 560 M 280 700 Q 360 740 440 700 M 270 840 Q 360 880 450 840' stroke='#2f6b3a' stroke-width='6' fill='none'/>
<path d='M 100 1200 L 160 1040 L 220 1200 Z M 120 1130 L 160 1010 L 200 1130 Z' fill='#2f6b3a'/><circle cx='160' cy='1000' r='12' fill='#ffd24a'/>"

# The coast road tiles sideways: both edges of the picture meet.
svg Bg-Carretera 1440 1280 "$(sky '#7ec1ea' '#e6f5fb' 640)$(sea 640 820 '#2f86b8' '#d8f1ff')
$(for i in 0 1 2 3; do x=$((i * 360)); echo "<path d='M $x 820 Q $((x + 90)) 700 $((x + 180)) 780 Q $((x + 270)) 690 $((x + 360)) 820 Z' fill='#5e9a5a'/>"; done)
<rect y='820' width='1440' height='140' fill='#8fbf6a'/>
$(for i in 0 1 2 3 4 5 6 7; do x=$((i * 180 + 60)); echo "<rect x='$((x - 6))' y='700' width='12' height='140' fill='#6b4a3a'/><path d='M $((x - 60)) 760 L $x 600 L $((x + 60)) 760 Z' fill='#2f6b3a'/>"; done)
<rect y='960' width='1440' height='220' fill='#5a5a62'/>
$(for i in 0 1 2 3 4 5 6 7; do echo "<rect x='$((i * 180 + 40))' y='1064' width='100' height='12' fill='#f4efe6'/>"; done)
<rect y='1180' width='1440' height='100' fill='#c9b48a'/>"

dest=$props
svg telefono 256 256 "<rect x='40' y='130' width='176' height='96' rx='24' fill='#1b1b22'/><path d='M 30 120 Q 128 40 226 120 L 200 140 Q 128 90 56 140 Z' fill='#2a2a33'/><circle cx='128' cy='178' r='34' fill='#e9e2cf'/><circle cx='128' cy='178' r='10' fill='#1b1b22'/>"
svg cajamusica 256 256 "<rect x='30' y='110' width='196' height='110' rx='10' fill='#8a5a32'/><path d='M 30 110 L 50 60 L 206 60 L 226 110 Z' fill='#a8703e'/><rect x='110' y='130' width='36' height='44' rx='6' fill='#e3b64c'/><path d='M 118 130 v -12 a 10 10 0 0 1 20 0 v 12' stroke='#e3b64c' stroke-width='6' fill='none'/><text x='128' y='205' font-family='DejaVu Sans' font-size='26' text-anchor='middle' fill='#f4e3c0'>♪</text>"
svg regalo 256 256 "<rect x='40' y='100' width='176' height='130' fill='#e0604f'/><rect x='30' y='80' width='196' height='40' fill='#c8423a'/><rect x='116' y='80' width='24' height='150' fill='#ffd24a'/><path d='M 128 80 Q 80 20 70 70 Q 90 86 128 80 Q 176 20 186 70 Q 166 86 128 80' fill='#ffd24a'/>"
svg amplificador 256 256 "<rect x='36' y='40' width='184' height='190' rx='14' fill='#26262e'/><rect x='52' y='56' width='152' height='36' rx='6' fill='#c9b48a'/><circle cx='128' cy='156' r='56' fill='#3a3a44'/><circle cx='128' cy='156' r='20' fill='#1b1b22'/>$(for i in 0 1 2 3; do echo "<circle cx='$((72 + i * 36))' cy='74' r='8' fill='#1b1b22'/>"; done)"
svg foto 256 256 "<rect x='40' y='30' width='176' height='200' fill='#f4efe6'/><rect x='56' y='46' width='144' height='140' fill='#c9b48a'/><circle cx='128' cy='100' r='26' fill='#7b5a3a'/><path d='M 84 186 Q 128 120 172 186 Z' fill='#7b5a3a'/><text x='128' y='214' font-family='DejaVu Sans' font-size='20' text-anchor='middle' fill='#5b3a1e'>1987</text>"
svg guitarra 256 256 "<path d='M 60 200 Q 20 160 60 130 Q 70 100 110 110 Q 140 120 130 150 Q 150 190 110 220 Q 80 230 60 200 Z' fill='#e0604f'/><rect x='120' y='30' width='16' height='120' transform='rotate(40 128 90)' fill='#6b4a3a'/><circle cx='92' cy='168' r='14' fill='#26262e'/>"
svg bateria 256 256 "<ellipse cx='128' cy='150' rx='80' ry='60' fill='#3d7cc9'/><ellipse cx='128' cy='120' rx='80' ry='28' fill='#f4efe6'/><path d='M 60 60 L 110 110 M 196 60 L 146 110' stroke='#c9b48a' stroke-width='8' stroke-linecap='round'/><circle cx='128' cy='160' r='18' fill='#ffd24a'/>"
find "$places" "$props" -name '*.png' | wc -l
