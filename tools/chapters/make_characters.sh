#!/usr/bin/env bash
# Draws the story's characters as SVG and rasterises them with rsvg-convert: one 512 x 512 portrait per
# character and expression, and the player's figure with its hair on a layer of its own (the game tints it
# with the stored hair colour), in her own hair and in each hairstyle of the menu. Output: content/story/art/characters/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-content/story/art/characters}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ink='#2a1a14'
expressions=(neutral happy sad angry surprised)

# Eyes, brows and mouth of one expression. Arguments: expression, iris colour, skin shadow.
face() {
    local e=$1 iris=$2 shade=$3 x
    for x in 212 300; do
        local s=$(( x < 256 ? 1 : -1 ))   # mirror the brows of the right eye
        case $e in
        happy)
            echo "<path d='M $((x - 22)) 266 Q $x 246 $((x + 22)) 266' stroke='$ink' stroke-width='7' fill='none' stroke-linecap='round'/>"
            echo "<path d='M $((x - 24)) 222 Q $x 204 $((x + 24)) 220' stroke='$ink' stroke-width='7' fill='none' stroke-linecap='round'/>"
            echo "<ellipse cx='$((x + s * -8))' cy='296' rx='20' ry='11' fill='#f28b82' opacity='0.45'/>" ;;
        surprised)
            echo "<ellipse cx='$x' cy='262' rx='21' ry='24' fill='#fff'/><circle cx='$x' cy='264' r='10' fill='$iris'/><circle cx='$x' cy='264' r='5' fill='#111'/><circle cx='$((x + 4))' cy='259' r='3' fill='#fff'/>"
            echo "<path d='M $((x - 24)) 214 Q $x 196 $((x + 24)) 212' stroke='$ink' stroke-width='7' fill='none' stroke-linecap='round'/>" ;;
        *)
            echo "<ellipse cx='$x' cy='264' rx='20' ry='16' fill='#fff'/><circle cx='$x' cy='$([[ $e == sad ]] && echo 268 || echo 265)' r='11' fill='$iris'/><circle cx='$x' cy='266' r='5' fill='#111'/><circle cx='$((x + 4))' cy='261' r='3' fill='#fff'/>"
            case $e in
            sad) echo "<path d='M $((x - 22)) 250 Q $x $([[ $s == 1 ]] && echo 240 || echo 240) $((x + 22)) 250' stroke='$shade' stroke-width='5' fill='none'/>"
                 echo "<line x1='$((x - s * 24))' y1='228' x2='$((x + s * 18))' y2='214' stroke='$ink' stroke-width='7' stroke-linecap='round'/>" ;;
            angry) echo "<path d='M $((x - 22)) 256 L $((x + 22)) 256 L $((x + s * 22)) 248 Z' fill='$shade'/>"
                   echo "<line x1='$((x - s * 24))' y1='214' x2='$((x + s * 18))' y2='234' stroke='$ink' stroke-width='8' stroke-linecap='round'/>" ;;
            *) echo "<path d='M $((x - 22)) 226 Q $x 214 $((x + 22)) 224' stroke='$ink' stroke-width='7' fill='none' stroke-linecap='round'/>" ;;
            esac ;;
        esac
    done
    echo "<path d='M 256 272 Q 246 300 260 306' stroke='$shade' stroke-width='5' fill='none' stroke-linecap='round'/>"
    case $e in
    happy) echo "<path d='M 222 322 Q 256 372 290 322 Z' fill='#8c2f2f'/><path d='M 230 324 L 282 324 Q 278 334 256 334 Q 234 334 230 324 Z' fill='#fff'/>" ;;
    sad) echo "<path d='M 232 344 Q 256 326 280 344' stroke='$ink' stroke-width='6' fill='none' stroke-linecap='round'/>" ;;
    angry) echo "<path d='M 230 330 Q 256 322 282 330 L 278 344 Q 256 338 234 344 Z' fill='#8c2f2f'/><path d='M 234 331 Q 256 325 278 331 L 277 336 Q 256 331 235 336 Z' fill='#fff'/>" ;;
    surprised) echo "<ellipse cx='256' cy='338' rx='15' ry='19' fill='#8c2f2f'/>" ;;
    *) echo "<path d='M 232 330 Q 256 342 280 330' stroke='$ink' stroke-width='6' fill='none' stroke-linecap='round'/>" ;;
    esac
}

# Hair and extras behind the head, then in front of it. Arguments: style, hair colour, accent colour.
hair_back() {
    case $1 in
    long) echo "<path d='M 130 240 Q 118 110 256 100 Q 394 110 382 240 L 404 440 Q 372 478 332 446 L 330 330 L 182 330 L 180 446 Q 140 478 108 440 Z' fill='$2'/>" ;;
    bob) echo "<path d='M 132 250 Q 124 110 256 102 Q 388 110 380 250 L 388 356 Q 360 368 330 352 L 330 300 L 182 300 L 182 352 Q 152 368 124 356 Z' fill='$2'/>" ;;
    curly) local c; for c in 150,220 168,170 206,130 256,112 306,128 346,168 364,222 146,272 366,272; do
               echo "<circle cx='${c%,*}' cy='${c#*,}' r='38' fill='$2'/>"; done ;;
    old) echo "<ellipse cx='146' cy='258' rx='26' ry='46' fill='$2'/><ellipse cx='366' cy='258' rx='26' ry='46' fill='$2'/>" ;;
    esac
}
hair_front() {
    case $1 in
    long) echo "<path d='M 142 236 Q 148 112 256 106 Q 372 112 372 238 Q 332 168 262 156 Q 206 188 142 236 Z' fill='$2'/><circle cx='338' cy='176' r='13' fill='$3'/><circle cx='338' cy='176' r='5' fill='#fff' opacity='0.6'/>" ;;
    messy) echo "<path d='M 140 252 Q 128 128 218 108 L 232 84 L 256 106 L 286 80 L 300 110 Q 384 124 374 252 Q 362 190 332 174 L 302 196 L 280 166 L 250 198 L 226 168 L 198 200 Q 168 198 140 252 Z' fill='$2'/>" ;;
    bob) echo "<path d='M 140 244 Q 144 116 256 110 Q 368 116 372 244 L 362 208 L 150 208 Z' fill='$2'/><path d='M 148 186 Q 256 116 364 186' stroke='$3' stroke-width='16' fill='none' stroke-linecap='round'/>" ;;
    curly) local c; for c in 176,178 216,146 256,136 296,146 336,176; do
               echo "<circle cx='${c%,*}' cy='${c#*,}' r='30' fill='$2'/>"; done
           echo "<g fill='none' stroke='$3' stroke-width='6'><circle cx='212' cy='264' r='31'/><circle cx='300' cy='264' r='31'/><path d='M 243 262 Q 256 254 269 262'/></g>" ;;
    quiff) echo "<path d='M 144 238 Q 138 150 196 124 Q 226 72 312 80 Q 378 92 358 132 Q 382 170 370 238 Q 350 174 298 166 Q 236 168 144 238 Z' fill='$2'/><path d='M 210 120 Q 260 92 320 100' stroke='#fff' stroke-width='6' fill='none' opacity='0.35'/>" ;;
    old) echo "<path d='M 160 296 Q 166 428 256 438 Q 346 428 352 296 Q 320 362 256 362 Q 192 362 160 296 Z' fill='$2'/><path d='M 214 312 Q 256 296 298 312 Q 282 326 256 318 Q 230 326 214 312 Z' fill='$2'/>"
         echo "<path d='M 138 204 Q 146 100 256 96 Q 366 100 374 204 Z' fill='$3'/><path d='M 124 202 L 388 202 L 372 226 L 140 226 Z' fill='#1b2233'/><circle cx='256' cy='160' r='18' fill='#e3b64c'/><path d='M 256 148 L 256 172 M 246 164 Q 256 176 266 164' stroke='#1b2233' stroke-width='4' fill='none'/>" ;;
    short) echo "<path d='M 142 246 Q 136 116 256 106 Q 376 116 370 246 Q 356 178 300 158 Q 240 186 170 190 Q 150 210 142 246 Z' fill='$2'/>" ;;
    esac
}

# Portrait: name, skin, skin shadow, shirt, shirt trim, iris, hair style, hair colour, accent.
portrait() {
    local name=$1 skin=$2 shade=$3 shirt=$4 trim=$5 iris=$6 style=$7 hair=$8 accent=$9 e
    for e in "${expressions[@]}"; do
        {
            echo "<svg xmlns='http://www.w3.org/2000/svg' width='512' height='512' viewBox='0 0 512 512'>"
            hair_back "$style" "$hair" "$accent"
            echo "<path d='M 72 512 Q 84 404 190 388 L 322 388 Q 428 404 440 512 Z' fill='$shirt'/>"
            echo "<path d='M 200 390 L 256 452 L 312 390' stroke='$trim' stroke-width='14' fill='none' stroke-linejoin='round'/>"
            echo "<rect x='222' y='318' width='68' height='86' rx='22' fill='$shade'/>"
            echo "<ellipse cx='142' cy='270' rx='18' ry='28' fill='$skin'/><ellipse cx='370' cy='270' rx='18' ry='28' fill='$skin'/>"
            echo "<ellipse cx='256' cy='250' rx='114' ry='130' fill='$skin'/>"
            face "$e" "$iris" "$shade"
            hair_front "$style" "$hair" "$accent"
            echo "</svg>"
        } >"$work/$name-$e.svg"
        mkdir -p "$out/$name" && rsvg-convert -w 512 -h 512 "$work/$name-$e.svg" -o "$out/$name/$e.png"
    done
}

portrait adriana  '#e8b48c' '#c98f6a' '#e0604f' '#fbd0a0' '#5b3a1e' long   '#7b2e22' '#e8413c'
portrait mateo    '#c98e63' '#a8704a' '#3d7cc9' '#22446e' '#3b2a1a' messy  '#2b2118' '#2b2118'
portrait lucia    '#f1c7a5' '#d7a584' '#35a372' '#1d6a48' '#2f4f3a' bob    '#1b1b22' '#7fe0a8'
portrait tomi     '#f5d0b0' '#d9ad8c' '#8e5cc2' '#5b3582' '#3f6b8a' curly  '#8a5a32' '#2a2a2a'
portrait bruno    '#edc29b' '#cf9f78' '#a23b4a' '#3a1a20' '#3a6b4f' quiff  '#d9b45a' '#d9b45a'
portrait faustino '#d9a57e' '#b7825c' '#9c7452' '#5e4430' '#4a5a6a' old    '#ece8e0' '#24304a'
portrait player   '#ebbe98' '#cc9c78' '#f2c14e' '#8a6a1e' '#4a3a2a' short  '#6f6f6f' '#6f6f6f'

# The player's figure, turned by dragging on stage: the menu's character (tools/menu/svg: her face, eyes,
# mouth and own hair) on a body in her knitted sweater, in three layers: the body, the band's star pinned on
# the sweater and the hair alone in greys, which the game tints with the stored hair colour.
figure() {
    echo "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='900' viewBox='0 0 400 900'>"
    echo "$1"
    echo "</svg>"
}
# A menu picture's drawing without its <svg> lines, its ids given the prefix P so that pictures can share a file.
menu_art() {
    sed -e '1d' -e '$d' -e "s/id=\"\([a-z]*\)\"/id=\"$2\1\"/g" -e "s/url(#\([a-z]*\))/url(#$2\1)/g" \
        "tools/menu/svg/$1.svg"
}
# The menu's head canvas (400 x 440, the neck at its centre) at nine tenths, the head's top at y 77.
head_canvas() { echo "<svg x='20' y='50' width='360' height='396' viewBox='0 0 400 440'>$1</svg>"; }
line='#5a3a32'
figure "<defs><linearGradient id='knit' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#f6a7b8'/><stop offset='1' stop-color='#e47f98'/></linearGradient>
<linearGradient id='jeans' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='#4a6c98'/><stop offset='1' stop-color='#2f4a70'/></linearGradient>
<linearGradient id='neck' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#e8b896'/><stop offset='1' stop-color='#f8d9bf'/></linearGradient></defs>
<path d='M 140 580 L 134 850 L 190 850 L 198 600 Z' fill='url(#jeans)' stroke='$line' stroke-width='4' stroke-linejoin='round'/>
<path d='M 202 600 L 210 850 L 266 850 L 260 580 Z' fill='url(#jeans)' stroke='$line' stroke-width='4' stroke-linejoin='round'/>
<path d='M 160 620 L 164 840 M 236 620 L 240 840' stroke='#22385a' stroke-width='3' opacity='0.6'/>
<path d='M 122 848 Q 120 878 160 880 L 196 880 Q 200 856 190 846 Z' fill='#f4f0ea' stroke='$line' stroke-width='4'/>
<path d='M 278 848 Q 280 878 240 880 L 204 880 Q 200 856 210 846 Z' fill='#f4f0ea' stroke='$line' stroke-width='4'/>
<rect x='178' y='196' width='44' height='70' rx='8' fill='url(#neck)' stroke='$line' stroke-width='3'/>
<path d='M 112 300 Q 136 262 178 256 Q 200 276 222 256 Q 264 262 288 300 L 306 598 Q 200 618 94 598 Z' fill='url(#knit)' stroke='$line' stroke-width='4' stroke-linejoin='round'/>
<path d='M 178 256 Q 200 290 222 256 Q 216 280 200 286 Q 184 280 178 256 Z' fill='#fff3f0' stroke='$line' stroke-width='3'/>
<g stroke='#d56a86' stroke-width='3' fill='none' opacity='0.7'><path d='M 136 360 Q 200 374 264 360'/><path d='M 128 420 Q 200 436 272 420'/><path d='M 120 480 Q 200 498 280 480'/><path d='M 108 560 Q 200 580 292 560'/></g>
<circle cx='200' cy='330' r='6' fill='#fff3f0' stroke='$line' stroke-width='2'/><circle cx='200' cy='400' r='6' fill='#fff3f0' stroke='$line' stroke-width='2'/>
<path d='M 116 296 Q 84 308 78 356 L 64 540 Q 78 554 96 542 L 112 380 Z' fill='url(#knit)' stroke='$line' stroke-width='4' stroke-linejoin='round'/>
<path d='M 284 296 Q 316 308 322 356 L 336 540 Q 322 554 304 542 L 288 380 Z' fill='url(#knit)' stroke='$line' stroke-width='4' stroke-linejoin='round'/>
<ellipse cx='80' cy='556' rx='19' ry='17' fill='#f6d3b6' stroke='$line' stroke-width='3'/><ellipse cx='320' cy='556' rx='19' ry='17' fill='#f6d3b6' stroke='$line' stroke-width='3'/>
$(head_canvas "$(menu_art face f)$(menu_art eyes e)$(menu_art mouth m)")" >"$work/body.svg"
figure "$(head_canvas "$(menu_art hair h)$(menu_art hair_tips t)")" >"$work/hair.svg"
figure "<path d='M 250 330 L 257 349 L 277 349 L 261 361 L 267 380 L 250 368 L 233 380 L 239 361 L 223 349 L 243 349 Z' fill='#e0604f' stroke='#8a2a24' stroke-width='2'/>" >"$work/star.svg"
rsvg-convert -w 400 -h 900 "$work/body.svg" -o "$out/player/figure.png"
rsvg-convert -w 400 -h 900 "$work/star.svg" -o "$out/player/figure_star.png"
rsvg-convert -w 400 -h 900 "$work/hair.svg" -o "$out/player/figure_hair.png"
# The hair layer again in each hairstyle that the menu offers, for a player who picked one; the clip stays
# off, since the hair colour would tint it too.
for style in bob ponytail buns; do
    figure "$(head_canvas "$(menu_art style_shadow s)$(menu_art "style_$style" h)")" >"$work/hair_$style.svg"
    rsvg-convert -w 400 -h 900 "$work/hair_$style.svg" -o "$out/player/figure_hair_$style.png"
done
find "$out" -name "*.png" | wc -l
