#!/usr/bin/env bash
# Draws the game's interface art with ImageMagick into content/art/ (or the folder given).
# The PNGs are kept in the repository; run this again only to change the look.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-content/art}
mkdir -p "$out"

# Warm palette: amber and coral faces, a plum night behind them, cream panels.
amber='#ffd27a'; orange='#f4873f'; lip='#b9482a'; plum='#2e1936'; cream='#fff4e2'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A vertical gradient TOP BOTTOM cut to a rounded rectangle W H RADIUS; prints the file it made.
face() {
    local file="$work/face-$1x$2-$3-${4#\#}-${5#\#}.png"
    convert -size "$1x$2" "gradient:$4-$5" \
        \( -size "$1x$2" xc:black -fill white -draw "roundrectangle 0,0 $(($1 - 1)),$(($2 - 1)) $3,$3" \) \
        -alpha off -compose CopyOpacity -composite "$file"
    echo "$file"
}

# Button W H, lifted (normal) or pushed down (pressed): a soft shadow, a darker lip below, a face with a gloss.
button() {
    local file=$1 pressed=$2 w=320 h=120 fw=304 fh=96 r=40
    local drop=$((pressed ? 6 : 0)) top=$amber bottom=$orange
    if ((pressed)); then top='#f6b65a'; bottom='#e0692f'; fi
    convert -size ${w}x${h} xc:none \
        \( -size ${w}x${h} xc:none -fill 'rgba(60,20,10,0.45)' \
           -draw "roundrectangle 12,$((20 + drop)) $((w - 13)),$((112 - drop / 3)) $r,$r" -blur 0x$((pressed ? 2 : 3)) \) -composite \
        "$(face $fw $fh $r "$lip" '#8e3320')" -geometry +8+14 -composite \
        "$(face $fw $fh $r "$top" "$bottom")" -geometry +8+$((6 + drop)) -composite \
        \( -size ${fw}x$((fh / 2)) xc:none -fill 'rgba(255,255,255,0.28)' \
           -draw "roundrectangle 6,4 $((fw - 7)),$((fh / 2 + 20)) $((r - 6)),$((r - 6))" -blur 0x2 \) \
           -geometry +8+$((6 + drop)) -compose over -composite \
        -fill none -stroke 'rgba(255,248,230,0.7)' -strokewidth 2.5 \
        -draw "roundrectangle 10,$((8 + drop)) $((fw + 5)),$((fh + 3 + drop)) $((r - 2)),$((r - 2))" \
        "$out/$file"
}
button button.png 0
button button_pressed.png 1

# Panel 400 x 400: cream card with a thin warm edge and a soft shadow.
convert -size 400x400 xc:none \
    \( -size 400x400 xc:none -fill 'rgba(40,15,30,0.45)' -draw 'roundrectangle 14,20 385,390 44,44' -blur 0x8 \) -composite \
    "$(face 372 368 40 "$cream" '#fbe6c6')" -geometry +14+12 -composite \
    -fill none -stroke '#e2b47c' -strokewidth 3 -draw 'roundrectangle 16,14 383,377 38,38' \
    -stroke 'rgba(255,255,255,0.8)' -strokewidth 2 -draw 'roundrectangle 21,19 378,372 33,33' \
    "$out/panel.png"

# Progress bar: a dark inset frame and a glowing fill, both pills made to be stretched sideways.
convert -size 600x56 xc:none \
    "$(face 600 56 28 '#1d0f24' '#3a2244')" -composite \
    -fill none -stroke '#f6d9a8' -strokewidth 3 -draw 'roundrectangle 2,2 597,53 26,26' \
    "$out/progress_frame.png"
convert -size 592x48 xc:none \
    "$(face 592 48 24 '#ffe08a' '#f4763b')" -composite \
    \( -size 592x24 xc:none -fill 'rgba(255,255,255,0.35)' -draw 'roundrectangle 10,4 581,30 12,12' \) -composite \
    "$out/progress_fill.png"

# Title banner 640 x 170: a ribbon with folded ends, gold edged.
convert -size 640x170 xc:none \
    -fill '#8e2b34' -draw 'polygon 0,50 120,50 120,150 0,150 36,100' \
    -fill '#8e2b34' -draw 'polygon 639,50 519,50 519,150 639,150 603,100' \
    -fill '#5e1a22' -draw 'polygon 90,130 120,150 120,130' -draw 'polygon 549,130 519,150 519,130' \
    \( -size 460x120 gradient:'#e8584f-#b8323b' \) -geometry +90+10 -composite \
    -fill none -stroke '#ffd27a' -strokewidth 4 -draw 'line 90,18 549,18' -draw 'line 90,122 549,122' \
    -stroke 'rgba(255,255,255,0.25)' -strokewidth 10 -draw 'line 92,34 547,34' \
    "$out/title_banner.png"

# Backgrounds 720 x 1280: a dusk sky over layered hills, with a few soft lights and, unless the screen sets a
# moon of its own where its texts leave room (moon.png), a moon.
sky() {
    local file=$1 top=$2 middle=$3 bottom=$4 stars=${5:-0} moon=${6:-1} draw=() glow=()
    RANDOM=7
    for ((i = 0; i < stars; i++)); do
        local x=$((RANDOM % 720)) y=$((RANDOM % 760)) r=$((1 + RANDOM % 2))
        draw+=(-draw "circle $x,$y $x,$((y + r))")
    done
    if ((moon)); then
        glow=(-draw 'circle 560,300 560,420')
        draw+=(-fill 'rgba(255,240,210,0.9)' -draw 'circle 560,300 560,368')
    fi
    convert -size 720x640 "gradient:$top-$middle" -size 720x640 "gradient:$middle-$bottom" -append \
        \( -size 720x1280 xc:none -fill 'rgba(255,236,190,0.16)' \
           "${glow[@]}" -draw 'circle 140,520 140,560' -draw 'circle 620,760 620,790' \
           -draw 'circle 90,180 90,200' -draw 'circle 380,120 380,135' -blur 0x18 \) -composite \
        -fill 'rgba(255,246,225,0.75)' "${draw[@]}" \
        -fill '#5b2a4a' -draw 'path "M 0,1000 C 180,900 300,960 420,930 C 560,895 640,940 720,910 L 720,1280 L 0,1280 Z"' \
        -fill '#3f1d3a' -draw 'path "M 0,1090 C 140,1040 260,1110 400,1070 C 530,1035 620,1080 720,1050 L 720,1280 L 0,1280 Z"' \
        -fill '#2a1228' -draw 'path "M 0,1180 C 200,1130 330,1190 480,1160 C 590,1140 660,1170 720,1150 L 720,1280 L 0,1280 Z"' \
        -alpha off "$out/$file"
}
sky background.png '#f7a55c' '#e0645a' '#6b2f5b' 0 0

# Moon 160 x 160 with its glow, for the screens that place it clear of their texts.
convert -size 160x160 xc:none \
    \( -size 160x160 xc:none -fill 'rgba(255,236,190,0.3)' -draw 'circle 80,80 80,150' -blur 0x14 \) -composite \
    -fill 'rgba(255,240,210,0.92)' -draw 'circle 80,80 80,118' \
    "$out/moon.png"
sky loading_background.png '#3a1d45' '#8c3a5a' '#f08a4b' 60

# Logo 512 x 512: a sunset medallion with an open storybook and a spark above it, and the name beneath.
convert -size 512x512 xc:none \
    \( -size 512x512 xc:none -fill 'rgba(40,10,30,0.5)' -draw 'circle 256,214 256,404' -blur 0x10 \) -composite \
    \( -size 380x380 radial-gradient:'#ffe29a-#f06a3f' \( -size 380x380 xc:black -fill white -draw 'circle 190,190 190,2' \) \
       -alpha off -compose CopyOpacity -composite \) -geometry +66+18 -compose over -composite \
    -fill none -stroke '#fff4e2' -strokewidth 6 -draw 'circle 256,208 256,32' \
    -stroke none -fill '#fff8ec' \
    -draw 'path "M 256,300 C 220,270 160,262 118,276 L 118,176 C 160,162 220,170 256,200 Z"' \
    -draw 'path "M 256,300 C 292,270 352,262 394,276 L 394,176 C 352,162 292,170 256,200 Z"' \
    -fill none -stroke '#c8583a' -strokewidth 4 \
    -draw 'path "M 256,300 C 220,270 160,262 118,276 L 118,176 C 160,162 220,170 256,200 Z"' \
    -draw 'path "M 256,300 C 292,270 352,262 394,276 L 394,176 C 352,162 292,170 256,200 Z"' \
    -draw 'line 256,200 256,300' \
    -stroke '#e8a070' -strokewidth 3 \
    -draw 'path "M 140,200 C 175,192 215,196 240,212"' -draw 'path "M 140,225 C 175,217 215,221 240,237"' \
    -draw 'path "M 372,200 C 337,192 297,196 272,212"' -draw 'path "M 372,225 C 337,217 297,221 272,237"' \
    -stroke none -fill '#fffdf5' -draw 'path "M 256,84 L 266,124 L 304,134 L 266,144 L 256,184 L 246,144 L 208,134 L 246,124 Z"' \
    -font C059-Bold-Italic -pointsize 78 -gravity south \
    -fill 'rgba(40,10,30,0.55)' -annotate +3+27 'Velbrin' -fill '#fff4e2' -stroke '#8e2b34' -strokewidth 2 -annotate +0+30 'Velbrin' \
    -font C059-Italic -pointsize 40 -stroke none -fill '#ffd27a' -annotate +0+0 'S T O R Y' \
    "$out/logo.png"

# Sizes and slicing borders (left, bottom, right, top) for the engine.
meta() { printf '{"border": [%s]}\n' "$2" > "$out/$1.meta"; }
meta button.png "48, 58, 48, 46"
meta button_pressed.png "48, 58, 48, 46"
meta panel.png "56, 56, 56, 56"
meta progress_frame.png "28, 0, 28, 0"
meta progress_fill.png "24, 0, 24, 0"
meta title_banner.png "150, 0, 150, 0"
echo "art written to $out"
