#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/ (the page, the program, its data), over the libraries
# that libraries.sh builds once from Debian's sources. Run by `./play --web` and `./test --web` through
# scripts/setup.sh, which installs the Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/../.."
say() { echo "web: $*"; }
export NODE_PATH=/usr/share/nodejs
libraries=$(scripts/web/libraries.sh | tail -1)

build=${WEB_BUILD_DIR:-build-web}
mkdir -p "$build/fonts"
# The game's font family, as the desktop finds it through fontconfig, carried in the game's data.
fonts=()
for style in "" ":bold" ":italic" ":bold:italic"; do
    file=$(fc-match -f '%{file}' "Waree$style")
    case $style in
        "") name=Waree.ttf ;; :bold) name=Waree-Bold.ttf ;; :italic) name=Waree-Oblique.ttf ;; *) name=Waree-BoldOblique.ttf ;;
    esac
    [[ $(basename "$file") == Waree* ]] || { say "fontconfig has no Waree font (fonts-thai-tlwg)"; exit 1; }
    cp "$file" "$build/fonts/$name"
    fonts+=("$PWD/$build/fonts/$name")
done
words=/usr/share/libthai/thbrk.tri
[[ -e $words ]] || { say "libthai's word list is missing (libthai-data)"; exit 1; }

say "configuring the web build in $build/"
emcmake cmake -S web -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELBRIN_WEB_LIBRARIES="$libraries" \
    "-DVELBRIN_WEB_FONTS=$(IFS=';'; echo "${fonts[*]}")" -DVELBRIN_WEB_THAI_WORDS="$words" >/dev/null
say "building the web game"
cmake --build "$build" -j "${JOBS:-$(nproc)}"

site=$build/site
rm -rf "$site"
mkdir -p "$site"
cp -r web/page/index.html web/page/page.css web/page/start.js web/page/manifest.webmanifest web/page/icons "$site/"
cp "$build"/velbrin.js "$build"/velbrin.wasm "$build"/velbrin.data "$build"/story-audio.js "$build"/story-audio.data \
    "$site/"
fingerprint=$(cat "$site"/velbrin.* "$site"/story-audio.* web/page/*.* | sha256sum | cut -c1-16)
sed "s/VELBRIN_BUILD/$fingerprint/" web/page/sw.js >"$site/sw.js"
# Compressed copies beside the big files, for the server to send to browsers that take them.
for f in "$site"/velbrin.js "$site"/velbrin.wasm "$site"/velbrin.data "$site"/story-audio.js "$site"/story-audio.data; do
    gzip -9 -k -f "$f"
    if command -v brotli >/dev/null; then brotli -q 11 -k -f "$f"; fi
done
say "built $site/"
