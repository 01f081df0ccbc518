#!/usr/bin/env bash
# Installs the Debian packages the game builds with (when missing) and builds it.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the game builds with; the rest is installed only for the command that needs it.
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          libbox2d-dev libcli11-dev libspdlog-dev libpugixml-dev nlohmann-json3-dev libsqlite3-dev libthai-dev libpng-dev
          libfontconfig-dev libsndfile1-dev libvorbis-dev fonts-thai-tlwg fonts-dejavu-core fonts-noto-color-emoji
          espeak-ng fontconfig)
say() { echo "setup: $*"; }

say "checking the Debian packages the game builds with"
# The tests, the benchmarks and the style checks (Neovim is the editor that talks to `velbrin lsp` in a test);
# TESTS=0 (./play) builds the game alone.
if [[ ${TESTS:-1} == 1 ]]; then
    packages+=(libgtest-dev libbenchmark-dev clang-format clang-tidy neovim)
fi
# The content tools (tools/): pictures from SVG, sounds, music from ABC notation. Only for changing content.
if [[ ${CONTENT_TOOLS:-0} == 1 ]]; then
    packages+=(librsvg2-bin imagemagick sox abcmidi fluidsynth fluid-soundfont-gm vorbis-tools bc)
fi
# The web build (./play --web, ./test --web) needs only Debian's emscripten and what builds the libraries from
# Debian's sources; its test, Chromium and node's package manager (for a DevTools-protocol client).
if [[ ${WEB:-0} == 1 ]]; then
    packages=(emscripten dpkg-dev tcl cmake ninja-build pkg-config fontconfig fonts-thai-tlwg libthai-data brotli)
    if [[ ${WEB_TEST:-0} == 1 ]]; then
        packages+=(chromium)
        command -v npm >/dev/null || packages+=(npm)
    fi
fi
# The fuzz build needs clang and its libFuzzer.
if [[ ${FUZZ:-0} == 1 ]]; then
    packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then sudo=sudo; else sudo=; fi
    say "updating the package lists"
    $sudo apt-get update -qq
    say "installing ${#missing[@]} packages, a few minutes on a fresh machine: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if [[ ${WEB:-0} == 1 ]]; then
    exec scripts/web/build.sh
fi

# SANITIZE=1, TSAN=1 and FUZZ=1 build in folders of their own, without the benchmarks; TARGETS limits what is
# built.
build_dir=${BUILD_DIR:-build}
extra=()
if [[ ${SANITIZE:-0} == 1 ]]; then extra+=(-DVELBRIN_SANITIZE=ON -DVELBRIN_BENCHMARKS=OFF); build_dir=build-sanitize; fi
if [[ ${TSAN:-0} == 1 ]]; then extra+=(-DVELBRIN_TSAN=ON -DVELBRIN_BENCHMARKS=OFF); build_dir=build-tsan; fi
if [[ ${FUZZ:-0} == 1 ]]; then
    extra+=(-DVELBRIN_FUZZ=ON -DVELBRIN_BENCHMARKS=OFF -DCMAKE_CXX_COMPILER=clang++)
    build_dir=build-fuzz
elif [[ ${CI:-} == true && ${SANITIZE:-0} != 1 && ${TSAN:-0} != 1 ]]; then
    # Warnings fail the ordinary build only: under the sanitizers GCC warns falsely inside <regex>.
    extra+=(-DVELBRIN_WERROR=ON)
else
    extra+=(-DVELBRIN_WERROR=OFF)
fi
targets=()
for t in ${TARGETS:-}; do targets+=(--target "$t"); done
say "configuring the build in $build_dir/"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
say "building (the first build takes a few minutes)"
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" "${targets[@]}"
say "built"
