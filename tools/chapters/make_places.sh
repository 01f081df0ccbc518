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

# The storeroom at the foot of the lighthouse: a round stone wall (darker where it curves away), a window of
# SKY colour, shelves, boxes and the bulb's warm light. The variants below draw over it.
storeroom() {
    echo "<defs><linearGradient id='curve' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='#1c140f' stop-opacity='0.55'/><stop offset='0.5' stop-color='#1c140f' stop-opacity='0'/><stop offset='1' stop-color='#1c140f' stop-opacity='0.55'/></linearGradient>
<radialGradient id='bulb' cx='360' cy='560' r='420' gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ffd98a' stop-opacity='0.35'/><stop offset='1' stop-color='#ffd98a' stop-opacity='0'/></radialGradient>
<linearGradient id='floor' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#4a3a2f'/><stop offset='1' stop-color='#2a201a'/></linearGradient>
<linearGradient id='pane' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='$1'/><stop offset='1' stop-color='$2'/></linearGradient></defs>
<rect width='720' height='1280' fill='#5b4a3e'/>"
    local r c
    for r in 0 1 2 3 4 5 6 7 8 9 10; do for c in 0 1 2 3 4 5 6; do
        echo "<rect x='$((c * 130 - (r % 2) * 65))' y='$((r * 80))' width='124' height='74' rx='8' fill='#6b584a'/><rect x='$((c * 130 - (r % 2) * 65 + 4))' y='$((r * 80 + 62))' width='116' height='12' rx='6' fill='#4f3f34' opacity='0.7'/><rect x='$((c * 130 - (r % 2) * 65 + 8))' y='$((r * 80 + 4))' width='108' height='6' rx='3' fill='#8a7562' opacity='0.5'/>"
    done; done
    echo "<rect x='236' y='166' width='248' height='288' rx='6' fill='#3a2c22'/><rect x='250' y='180' width='220' height='260' fill='url(#pane)'/>
<path d='M 250 180 L 330 180 L 250 300 Z' fill='#ffffff' opacity='0.12'/><path d='M 360 180 v 260 M 250 310 h 220' stroke='#4a3a2f' stroke-width='12'/>
<rect x='236' y='440' width='248' height='18' fill='#7b6553'/>
<path d='M 540 900 L 540 300 Q 600 280 660 300 L 660 900' fill='#4a3a2f'/><rect x='540' y='300' width='18' height='600' fill='#3a2c22'/>"
    local i
    for i in 0 1 2 3 4 5 6 7; do echo "<rect x='540' y='$((320 + i * 72))' width='120' height='14' fill='#8a7462'/><rect x='540' y='$((334 + i * 72))' width='120' height='5' fill='#2e241d'/>"; done
    echo "<rect y='900' width='720' height='380' fill='url(#floor)'/>$(for i in 0 1 2 3 4 5; do echo "<path d='M 0 $((930 + i * i * 22)) H 720' stroke='#2a201a' stroke-width='3' opacity='0.6'/>"; done)
<rect x='60' y='760' width='170' height='140' fill='#8a6a4a'/><rect x='60' y='760' width='170' height='22' fill='#a08060'/><rect x='200' y='760' width='30' height='140' fill='#6e5238'/>
<rect x='80' y='700' width='130' height='60' fill='#9a7a5a'/><rect x='80' y='700' width='130' height='14' fill='#b8987a'/><rect x='184' y='700' width='26' height='60' fill='#7a5c40'/>
<path d='M 60 830 h 170' stroke='#6a4a2a' stroke-width='5'/><ellipse cx='150' cy='906' rx='110' ry='14' fill='#1c140f' opacity='0.5'/>
<path d='M 300 900 q 40 -30 80 0 q 40 30 80 0' stroke='#222' stroke-width='8' fill='none'/>
<path d='M 360 560 L 360 120' stroke='#222' stroke-width='3'/><path d='M 348 548 h 24 l -4 -14 h -16 Z' fill='#33323a'/>
<ellipse cx='360' cy='1100' rx='300' ry='40' fill='#2e241d'/>
<rect width='720' height='1280' fill='url(#curve)'/>"
}
# The bulb, lit (its glow over the room) or out.
bulb_on() { echo "<rect width='720' height='1280' fill='url(#bulb)'/><circle cx='360' cy='560' r='14' fill='#ffe6a8'/><circle cx='360' cy='560' r='30' fill='#ffe6a8' opacity='0.3'/>"; }
# Coloured bulbs on a wire that sags between (X1, Y) and (X2, Y) by SAG.
fairy_lights() {
    local x1=$1 x2=$2 y=$3 sag=$4 i n=9 colours=('#ff5b5b' '#ffd24a' '#6be28f' '#5bb8ff')
    echo "<path d='M $x1 $y Q $(((x1 + x2) / 2)) $((y + sag * 2)) $x2 $y' stroke='#2b2a22' stroke-width='3' fill='none'/>"
    for ((i = 1; i < n; i++)); do
        local t=$((i * 100 / n)) x yy
        x=$((x1 + (x2 - x1) * t / 100))
        yy=$((y + 4 * sag * t * (100 - t) / 10000))
        echo "<circle cx='$x' cy='$((yy + 8))' r='16' fill='${colours[$((i % 4))]}' opacity='0.25'/><circle cx='$x' cy='$((yy + 8))' r='7' fill='${colours[$((i % 4))]}'/>"
    done
}
# The crooked Christmas tree Tomi brought, at X with its foot at Y; nothing on top yet.
crooked_tree() {
    local x=$1 y=$2
    echo "<g transform='rotate(-7 $x $y)'><rect x='$((x - 12))' y='$((y - 60))' width='24' height='60' fill='#5b3a24'/>
<path d='M $((x - 130)) $((y - 50)) L $x $((y - 250)) L $((x + 130)) $((y - 50)) Z' fill='#2f6b3a'/><path d='M $x $((y - 250)) L $((x + 130)) $((y - 50)) L $((x + 20)) $((y - 50)) Z' fill='#24552e'/>
<path d='M $((x - 105)) $((y - 170)) L $x $((y - 350)) L $((x + 105)) $((y - 170)) Z' fill='#357a42'/><path d='M $x $((y - 350)) L $((x + 105)) $((y - 170)) L $((x + 16)) $((y - 170)) Z' fill='#2a6235'/>
<path d='M $((x - 75)) $((y - 280)) L $x $((y - 430)) L $((x + 75)) $((y - 280)) Z' fill='#3c8a4a'/>
$(c=('#ff5b5b' '#ffd24a' '#5bb8ff' '#ffffff'); i=0; for p in -70,70 30,90 -20,130 80,75 -50,200 40,215 0,260 -30,320 25,345 -8,395; do
    echo "<circle cx='$((x + ${p%,*}))' cy='$((y - ${p#*,}))' r='10' fill='${c[$((i++ % 4))]}'/><circle cx='$((x + ${p%,*} - 3))' cy='$((y - ${p#*,} - 3))' r='3' fill='#fff' opacity='0.7'/>"; done)</g>
<rect x='$((x - 120))' y='$((y - 40))' width='80' height='56' fill='#c8423a'/><rect x='$((x - 86))' y='$((y - 40))' width='12' height='56' fill='#ffd24a'/>
<rect x='$((x + 40))' y='$((y - 30))' width='70' height='46' fill='#3d7cc9'/><rect x='$((x + 69))' y='$((y - 30))' width='12' height='46' fill='#f4efe6'/>"
}

svg Bg-Almacen 720 1280 "$(storeroom '#22406a' '#1a2f50')<circle cx='300' cy='250' r='4' fill='#fff'/><circle cx='420' cy='300' r='3' fill='#fff'/>$(bulb_on)"

# Midnight in the storeroom: the bulb is out, and a torch on the floor lights a circle of wall.
svg Bg-AlmacenNoche 720 1280 "$(storeroom '#0c1330' '#1a2350')<circle cx='300' cy='240' r='26' fill='#f4f1dc'/><circle cx='312' cy='232' r='24' fill='#0c1330' opacity='0.3'/><circle cx='430' cy='300' r='3' fill='#fff'/><circle cx='270' cy='380' r='2' fill='#fff'/>
<defs><radialGradient id='torch' cx='360' cy='540' r='520' gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#0a0e22' stop-opacity='0'/><stop offset='0.38' stop-color='#0a0e22' stop-opacity='0.25'/><stop offset='0.6' stop-color='#0a0e22' stop-opacity='0.78'/><stop offset='1' stop-color='#05060f' stop-opacity='0.92'/></radialGradient>
<linearGradient id='beam' x1='0' y1='1' x2='0' y2='0'><stop offset='0' stop-color='#fff3c4' stop-opacity='0.45'/><stop offset='1' stop-color='#fff3c4' stop-opacity='0.08'/></linearGradient></defs>
<path d='M 470 960 L 150 330 Q 360 250 570 330 Z' fill='url(#beam)'/>
<rect width='720' height='1280' fill='url(#torch)'/>
<g transform='rotate(-24 480 968)'><rect x='440' y='952' width='80' height='32' rx='10' fill='#2f3440'/><rect x='436' y='948' width='18' height='40' rx='6' fill='#50586a'/><ellipse cx='438' cy='968' rx='6' ry='16' fill='#fff3c4'/></g>
<path d='M 560 990 l 70 -12 l 14 60 l -74 14 Z' fill='#e0604f'/><path d='M 566 1004 l 62 -11' stroke='#ffd24a' stroke-width='6'/><circle cx='600' cy='1026' r='8' fill='#ffd24a'/>"

# Christmas in the storeroom: fairy lights, a crooked tree, presents and snow at the window.
xmas_storeroom() {
    echo "$(storeroom '#1a2a55' '#3b3f76')$(for i in 0 1 2 3 4 5 6 7 8 9; do echo "<circle cx='$((262 + i * 37 % 200))' cy='$((196 + i * 53 % 230))' r='$((2 + i % 3))' fill='#fff'/>"; done)<path d='M 250 420 Q 300 400 360 416 Q 420 402 470 420 V 440 H 250 Z' fill='#f4f4f8'/>
$(bulb_on)$(fairy_lights 0 720 120 40)$(fairy_lights 0 540 620 30)
<path d='M 250 180 L 470 180' stroke='#2f6b3a' stroke-width='14'/><circle cx='300' cy='186' r='8' fill='#c8423a'/><circle cx='420' cy='186' r='8' fill='#c8423a'/>
$(crooked_tree 150 900)"
}
svg Bg-AlmacenNavidad 720 1280 "$(xmas_storeroom)"

# The Christmas concert: the same room full of neighbours in hats, two spotlights on the band.
svg Bg-ConciertoFaro 720 1280 "$(xmas_storeroom)
<path d='M 120 0 L 280 0 L 480 900 L 180 900 Z' fill='#fff3c4' opacity='0.12'/><path d='M 600 0 L 700 0 L 560 900 L 300 900 Z' fill='#ffd0e0' opacity='0.10'/>
<rect x='520' y='700' width='130' height='200' rx='12' fill='#26262e'/><rect x='534' y='716' width='102' height='26' rx='5' fill='#c9b48a'/><circle cx='585' cy='820' r='44' fill='#3a3a44'/><circle cx='585' cy='820' r='16' fill='#1b1b22'/>
$(crowd 840 '#1d1622')$(for i in 0 2 5 8 11 13; do echo "<path d='M $((i * 56 - 24 + (i % 3) * 9)) $((826 + (i % 4) * 12)) q 24 -40 48 0 Z' fill='$([[ $((i % 2)) == 0 ]] && echo '#c8423a' || echo '#3d7cc9')'/><circle cx='$((i * 56 + (i % 3) * 9))' cy='$((788 + (i % 4) * 12))' r='9' fill='#f4efe6'/>"; done)"

# The round room at the top of the lighthouse: windows all round, the great lens, and Marina's piano.
svg Bg-SalaRedonda 720 1280 "<defs><linearGradient id='night' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#0e1a38'/><stop offset='1' stop-color='#34407a'/></linearGradient>
<linearGradient id='glass' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='#7fb0c8'/><stop offset='0.35' stop-color='#e6f6ff'/><stop offset='0.6' stop-color='#a6d0e0'/><stop offset='1' stop-color='#4f7f98'/></linearGradient>
<radialGradient id='glow' cx='470' cy='430' r='330' gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#fff1c0' stop-opacity='0.5'/><stop offset='1' stop-color='#fff1c0' stop-opacity='0'/></radialGradient>
<linearGradient id='wood' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='#3a1f14'/><stop offset='0.5' stop-color='#5e3422'/><stop offset='1' stop-color='#2e1810'/></linearGradient></defs>
<rect width='720' height='1280' fill='#2a2433'/>
<path d='M 0 120 Q 360 60 720 120 V 760 Q 360 700 0 760 Z' fill='url(#night)'/>$(stars 420)<path d='M 0 0 H 720 V 120 Q 360 60 0 120 Z' fill='#2a2433'/>
<path d='M 0 560 Q 360 520 720 560 V 760 Q 360 700 0 760 Z' fill='#14284a'/><path d='M 60 600 h 120 M 420 590 h 90 M 560 620 h 110' stroke='#5d79a8' stroke-width='4' opacity='0.6'/>
$(for x in 0 150 300 450 600; do echo "<path d='M $((x + 60)) $((110 - (x - 360) * (x - 360) / 4000)) V $((765 - (x - 360) * (x - 360) / 4000))' stroke='#1b1622' stroke-width='18'/>"; done)
<path d='M 0 120 Q 360 60 720 120' stroke='#1b1622' stroke-width='26' fill='none'/><path d='M 0 760 Q 360 700 720 760' stroke='#1b1622' stroke-width='26' fill='none'/>
<rect width='720' height='1280' fill='url(#glow)'/>
<rect x='400' y='230' width='140' height='480' rx='30' fill='url(#glass)'/>$(for i in 0 1 2 3 4 5 6 7 8 9 10; do echo "<path d='M 404 $((262 + i * 40)) Q 470 $((250 + i * 40)) 536 $((262 + i * 40))' stroke='#ffffff' stroke-width='5' fill='none' opacity='0.55'/>"; done)
<rect x='452' y='420' width='36' height='52' rx='10' fill='#fff6d0'/><rect x='380' y='700' width='180' height='40' rx='8' fill='#6a6470'/><rect x='440' y='740' width='60' height='150' fill='#4a4450'/>
<path d='M 0 880 Q 360 830 720 880 V 1280 H 0 Z' fill='#5b4a3e'/>$(for i in 0 1 2 3 4 5; do echo "<path d='M $((i * 140 - 20)) 870 L $((i * 160 - 120)) 1280' stroke='#4a3a2f' stroke-width='4'/>"; done)
<path d='M 0 790 Q 360 740 720 790' stroke='#1b1622' stroke-width='8' fill='none'/>$(for i in 0 1 2 3 4 5 6 7 8 9 10 11; do echo "<path d='M $((i * 64 + 20)) $((790 - 50 + (i * 64 - 340) * (i * 64 - 340) / 2300)) V 880' stroke='#1b1622' stroke-width='6'/>"; done)
<rect x='40' y='560' width='260' height='330' rx='10' fill='url(#wood)'/><rect x='40' y='560' width='260' height='24' rx='8' fill='#6e4028'/>
<rect x='56' y='680' width='228' height='36' fill='#f4efe6'/>$(for i in 0 1 2 3 4 5 6 7 8 9 10; do echo "<rect x='$((62 + i * 20))' y='680' width='10' height='22' fill='#1b1622'/>"; done)
<rect x='60' y='600' width='90' height='64' fill='#f7f2e4'/><path d='M 68 616 h 70 M 68 630 h 60 M 68 644 h 66' stroke='#7a6a5a' stroke-width='3'/>
<rect x='60' y='890' width='20' height='40' fill='#2e1810'/><rect x='262' y='890' width='20' height='40' fill='#2e1810'/>"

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

# The player's bedroom on festival morning: sun through the blind in stripes across the bed, the phone lit up.
svg Bg-Dormitorio 720 1280 "<defs><linearGradient id='wall' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#f3d9bf'/><stop offset='1' stop-color='#e7c3a2'/></linearGradient>
<linearGradient id='duvet' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#7fb0d8'/><stop offset='1' stop-color='#4f7fae'/></linearGradient>
<linearGradient id='sun' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='#fff4c8' stop-opacity='0.75'/><stop offset='1' stop-color='#fff4c8' stop-opacity='0.15'/></linearGradient></defs>
<rect width='720' height='1280' fill='url(#wall)'/><rect y='900' width='720' height='380' fill='#b98a62'/>$(for i in 0 1 2 3 4 5 6 7; do echo "<path d='M $((i * 100)) 900 L $((i * 100 - 70)) 1280' stroke='#a4774f' stroke-width='4'/>"; done)
<rect y='884' width='720' height='18' fill='#f7ebdc'/>
<rect x='380' y='150' width='280' height='330' rx='6' fill='#fdf3e1'/><rect x='396' y='166' width='248' height='298' fill='#9fd4f2'/><circle cx='590' cy='230' r='40' fill='#fff3b0'/>
<path d='M 396 400 Q 470 370 540 392 Q 600 376 644 396 V 464 H 396 Z' fill='#2f86b8'/>
$(for i in 0 1 2 3 4 5 6 7 8 9 10 11; do echo "<rect x='390' y='$((166 + i * 20))' width='260' height='13' fill='#f2e6cf'/><rect x='390' y='$((176 + i * 20))' width='260' height='3' fill='#c9b99c'/>"; done)
<rect x='372' y='140' width='296' height='14' rx='4' fill='#d8c6a8'/><path d='M 640 154 V 420' stroke='#8a7a62' stroke-width='3'/><circle cx='640' cy='424' r='6' fill='#8a7a62'/>
<rect x='70' y='180' width='200' height='270' fill='#2e1936'/><rect x='84' y='194' width='172' height='242' fill='#3d7cc9'/>
<path d='M 170 250 L 150 400 L 190 400 Z' fill='#f4efe6'/><rect x='158' y='232' width='24' height='20' fill='#ffe9a8'/><path d='M 150 230 Q 170 214 190 230 Z' fill='#2e1936'/>
<text x='170' y='428' font-family='DejaVu Sans' font-size='22' font-weight='bold' text-anchor='middle' fill='#ffe9a8'>♪ LIVE ♪</text>
<rect x='40' y='620' width='560' height='70' rx='10' fill='#8a5d38'/><rect x='40' y='620' width='560' height='12' rx='6' fill='#a8754a'/>
<path d='M 60 700 Q 80 640 180 650 Q 260 660 300 700 Z' fill='#fbf7f0'/><path d='M 80 696 Q 140 664 270 690' stroke='#e0d6c6' stroke-width='5' fill='none'/>
<path d='M 30 760 Q 120 680 300 720 Q 420 690 560 716 Q 640 730 640 800 L 640 880 L 30 880 Z' fill='url(#duvet)'/>
<path d='M 120 740 Q 220 720 300 760 M 380 730 Q 460 720 540 760 M 200 800 Q 320 780 460 812' stroke='#3f6f9c' stroke-width='6' fill='none' opacity='0.7'/>
$(for i in 0 1 2 3 4; do echo "<path d='M $((150 + i * 90)) 700 L $((210 + i * 90)) 700 L $((150 + i * 90)) 860 L $((90 + i * 90)) 860 Z' fill='url(#sun)' opacity='0.5'/>"; done)
<rect x='30' y='860' width='610' height='30' fill='#6e4a2c'/><rect x='40' y='890' width='20' height='30' fill='#5a3a22'/><rect x='610' y='890' width='20' height='30' fill='#5a3a22'/>
<rect x='20' y='560' width='30' height='330' rx='8' fill='#8a5d38'/><rect x='600' y='600' width='30' height='290' rx='8' fill='#8a5d38'/>
<rect x='640' y='700' width='80' height='190' fill='#c99a6a'/><rect x='640' y='700' width='80' height='14' fill='#ddb384'/><rect x='652' y='760' width='56' height='10' rx='4' fill='#8a6a4a'/>
<rect x='656' y='672' width='44' height='28' rx='5' fill='#1b1b22'/><rect x='660' y='676' width='36' height='20' rx='3' fill='#9fe0ff'/><circle cx='692' cy='676' r='7' fill='#e0604f'/>
<path d='M 678 660 q -4 -10 0 -20 M 686 662 q 4 -12 0 -24' stroke='#9fe0ff' stroke-width='3' fill='none' opacity='0.8'/>"

# The coast road tiles sideways: both edges of the picture meet.
svg Bg-Carretera 1440 1280 "$(sky '#7ec1ea' '#e6f5fb' 640)$(sea 640 820 '#2f86b8' '#d8f1ff')
$(for i in 0 1 2 3; do x=$((i * 360)); echo "<path d='M $x 820 Q $((x + 90)) 700 $((x + 180)) 780 Q $((x + 270)) 690 $((x + 360)) 820 Z' fill='#5e9a5a'/>"; done)
<rect y='820' width='1440' height='140' fill='#8fbf6a'/>
$(for i in 0 1 2 3 4 5 6 7; do x=$((i * 180 + 60)); echo "<rect x='$((x - 6))' y='700' width='12' height='140' fill='#6b4a3a'/><path d='M $((x - 60)) 760 L $x 600 L $((x + 60)) 760 Z' fill='#2f6b3a'/>"; done)
<rect y='960' width='1440' height='220' fill='#5a5a62'/>
$(for i in 0 1 2 3 4 5 6 7; do echo "<rect x='$((i * 180 + 40))' y='1064' width='100' height='12' fill='#f4efe6'/>"; done)
<rect y='1180' width='1440' height='100' fill='#c9b48a'/>"

dest=$props
# Props are lit from the upper left: a gradient on each face, a highlight and a soft shadow below.
# grad ID TOP BOTTOM: a top-to-bottom gradient; shadow CX CY RX: the shadow on the ground.
grad() { echo "<linearGradient id='$1' x1='0' y1='0' x2='0.35' y2='1'><stop offset='0' stop-color='$2'/><stop offset='1' stop-color='$3'/></linearGradient>"; }
shadow() { echo "<ellipse cx='$1' cy='$2' rx='$3' ry='$(($3 / 6))' fill='#000' opacity='0.22'/>"; }
svg telefono 256 256 "<defs>$(grad body '#3a3a46' '#121218')$(grad horn '#474755' '#1b1b22')<radialGradient id='dial' cx='0.4' cy='0.35' r='0.7'><stop offset='0' stop-color='#fffaf0'/><stop offset='1' stop-color='#cfc6b0'/></radialGradient></defs>
$(shadow 128 232 96)<rect x='40' y='130' width='176' height='96' rx='24' fill='url(#body)'/><path d='M 60 138 Q 128 128 196 138' stroke='#6a6a7a' stroke-width='4' fill='none' opacity='0.7'/>
<path d='M 30 120 Q 128 40 226 120 L 200 140 Q 128 90 56 140 Z' fill='url(#horn)'/><path d='M 52 106 Q 128 56 204 106' stroke='#7a7a8a' stroke-width='4' fill='none' opacity='0.6'/>
<circle cx='128' cy='178' r='34' fill='url(#dial)'/><circle cx='140' cy='158' r='5' fill='#6b6455'/><circle cx='148' cy='166' r='5' fill='#6b6455'/><circle cx='151' cy='178' r='5' fill='#6b6455'/><circle cx='148' cy='190' r='5' fill='#6b6455'/><circle cx='140' cy='198' r='5' fill='#6b6455'/><circle cx='128' cy='201' r='5' fill='#6b6455'/><circle cx='116' cy='198' r='5' fill='#6b6455'/><circle cx='108' cy='190' r='5' fill='#6b6455'/><circle cx='105' cy='178' r='5' fill='#6b6455'/><circle cx='108' cy='166' r='5' fill='#6b6455'/><circle cx='128' cy='178' r='10' fill='#1b1b22'/>"
svg cajamusica 256 256 "<defs>$(grad side '#9a6a3e' '#5e3a1e')$(grad lid '#c48a50' '#8a5a32')$(grad gold '#f4d27a' '#b8892c')</defs>
$(shadow 128 224 104)<rect x='30' y='110' width='196' height='110' rx='10' fill='url(#side)'/><rect x='30' y='110' width='196' height='10' fill='#b07a46'/>
<path d='M 30 110 L 50 60 L 206 60 L 226 110 Z' fill='url(#lid)'/><path d='M 56 70 L 200 70' stroke='#e0aa70' stroke-width='4' opacity='0.7'/>
<rect x='110' y='130' width='36' height='44' rx='6' fill='url(#gold)'/><path d='M 118 130 v -12 a 10 10 0 0 1 20 0 v 12' stroke='#d8b04c' stroke-width='6' fill='none'/><rect x='116' y='140' width='24' height='10' rx='3' fill='#6b4a1e'/>
<text x='128' y='205' font-family='DejaVu Sans' font-size='26' text-anchor='middle' fill='#f4e3c0'>♪</text>"
svg regalo 256 256 "<defs>$(grad box '#f07a68' '#b83a30')$(grad top '#e0574a' '#a8322a')$(grad ribbon '#ffe27a' '#d9a82a')</defs>
$(shadow 128 234 96)<rect x='40' y='100' width='176' height='130' fill='url(#box)'/><rect x='176' y='100' width='40' height='130' fill='#000' opacity='0.12'/>
<rect x='30' y='80' width='196' height='40' fill='url(#top)'/><rect x='30' y='80' width='196' height='8' fill='#ff9a8a' opacity='0.6'/>
<rect x='116' y='80' width='24' height='150' fill='url(#ribbon)'/><path d='M 128 80 Q 80 20 70 70 Q 90 86 128 80 Q 176 20 186 70 Q 166 86 128 80' fill='url(#ribbon)'/><path d='M 90 52 Q 100 44 112 66' stroke='#fff4c0' stroke-width='4' fill='none'/>"
svg amplificador 256 256 "<defs>$(grad cab '#3a3a44' '#15151a')$(grad panel '#e2cfa2' '#a8946a')<radialGradient id='cone' cx='0.4' cy='0.35' r='0.7'><stop offset='0' stop-color='#5a5a66'/><stop offset='1' stop-color='#22222a'/></radialGradient></defs>
$(shadow 128 236 100)<rect x='36' y='40' width='184' height='190' rx='14' fill='url(#cab)'/><rect x='44' y='44' width='168' height='6' rx='3' fill='#6a6a78' opacity='0.7'/>
<rect x='52' y='56' width='152' height='36' rx='6' fill='url(#panel)'/><circle cx='128' cy='156' r='56' fill='url(#cone)'/><circle cx='128' cy='156' r='56' fill='none' stroke='#0e0e12' stroke-width='4'/><circle cx='128' cy='156' r='20' fill='#1b1b22'/><circle cx='120' cy='148' r='6' fill='#7a7a88' opacity='0.6'/>
$(for i in 0 1 2 3; do echo "<circle cx='$((72 + i * 36))' cy='74' r='8' fill='#1b1b22'/><circle cx='$((70 + i * 36))' cy='72' r='3' fill='#8a8a98'/>"; done)"
svg foto 256 256 "<defs>$(grad paper '#fbf8f0' '#ddd5c4')$(grad sepia '#e0cca0' '#a88e62')</defs>
$(shadow 128 236 90)<g transform='rotate(-4 128 130)'><rect x='40' y='30' width='176' height='200' fill='url(#paper)'/><rect x='56' y='46' width='144' height='140' fill='url(#sepia)'/>
<rect x='150' y='70' width='40' height='90' fill='#5b3a1e' opacity='0.5'/><circle cx='118' cy='100' r='24' fill='#7b5a3a'/><path d='M 78 186 Q 118 124 158 186 Z' fill='#7b5a3a'/>
<path d='M 56 46 L 120 46 L 56 120 Z' fill='#fff' opacity='0.15'/><text x='128' y='214' font-family='DejaVu Sans' font-size='20' text-anchor='middle' fill='#5b3a1e'>1987</text></g>"
svg guitarra 256 256 "<defs>$(grad wood '#f07a68' '#a8322a')$(grad neck '#8a6a4a' '#4e3420')</defs>
$(shadow 110 234 70)<rect x='120' y='30' width='16' height='120' transform='rotate(40 128 90)' fill='url(#neck)'/>
<path d='M 60 200 Q 20 160 60 130 Q 70 100 110 110 Q 140 120 130 150 Q 150 190 110 220 Q 80 230 60 200 Z' fill='url(#wood)'/><path d='M 56 140 Q 72 112 104 116' stroke='#ffb0a0' stroke-width='5' fill='none' opacity='0.7'/>
<circle cx='92' cy='168' r='14' fill='#26262e'/><path d='M 70 192 l 40 -40' stroke='#d8d0c0' stroke-width='2'/>"
svg bateria 256 256 "<defs>$(grad shell '#5b9ae0' '#2a5a9a')<radialGradient id='head' cx='0.4' cy='0.3' r='0.8'><stop offset='0' stop-color='#ffffff'/><stop offset='1' stop-color='#d8d2c4'/></radialGradient></defs>
$(shadow 128 214 90)<ellipse cx='128' cy='150' rx='80' ry='60' fill='url(#shell)'/><path d='M 60 150 Q 128 196 196 150' stroke='#1e4478' stroke-width='6' fill='none' opacity='0.6'/>
<ellipse cx='128' cy='120' rx='80' ry='28' fill='url(#head)'/><ellipse cx='128' cy='120' rx='80' ry='28' fill='none' stroke='#a8a090' stroke-width='4'/>
<path d='M 60 60 L 110 110 M 196 60 L 146 110' stroke='#c9b48a' stroke-width='8' stroke-linecap='round'/><path d='M 62 58 L 86 82 M 194 58 L 170 82' stroke='#efe0b8' stroke-width='3' stroke-linecap='round'/><circle cx='128' cy='160' r='18' fill='#ffd24a'/>"
find "$places" "$props" -name '*.png' | wc -l
