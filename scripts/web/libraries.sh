#!/usr/bin/env bash
# Builds the libraries of the web game with Debian's emscripten, from Debian's own source packages, once:
# into a cache folder named after their versions (and this script's own text), outside the clone, so that
# every checkout and CI run of the same versions shares it. Prints the folder (its include/ and lib/) last.
# emscripten's ports, which download, are never used.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
say() { echo "web: $*" >&2; }

# Debian's source packages, in the order they build on each other.
packages=(zlib libpng1.6 freetype harfbuzz libogg libvorbis libsndfile libdatrie libthai libsdl2 libsdl2-ttf
          libsdl2-image libsdl2-mixer box2d pugixml fmtlib spdlog sqlite3 nlohmann-json3 cli11)

"$here/deb-src.sh" >&2
versions=()
declare -A version
for p in "${packages[@]}"; do
    v=$(apt-cache showsrc --only-source "$p" | sed -n 's/^Version: //p' | sort -V | tail -1)
    [[ -n $v ]] || { say "Debian's archive offers no source of $p"; exit 1; }
    versions+=("$p=$v")
    version[$p]=$v
done
emcc_version=$(emcc --version | head -1)
key=$( (printf '%s\n' "${versions[@]}" "$emcc_version"; cat "$0") | sha256sum | cut -c1-16)
cache=${VELBRIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velbrin-web}
prefix=$cache/libraries-$key
# One build at a time: another checkout may be building the same folder.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [[ -e $prefix/.built ]]; then
    echo "$prefix"
    exit 0
fi

say "building the web game's libraries from Debian's sources into $prefix (once; about ten minutes)"
# A build that stopped goes on from the last library it finished.
work=$cache/build-$key
mkdir -p "$work" "$prefix"
cd "$work"
if [[ ! -e $work/.sources ]]; then
    for pv in "${versions[@]}"; do
        apt-get source -qq --only-source "$pv" >/dev/null 2>"$work/apt-source.log" ||
            { cat "$work/apt-source.log" >&2; exit 1; }
    done
    touch "$work/.sources"
fi
# The folder that dpkg-source unpacks a package into: its name and upstream version.
src() {
    local v=${version[$1]#*:}
    echo "$work/$1-${v%-*}"
}

jobs=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs
# configure runs the programs it builds with node, whose own fetch would fail to read their .wasm from disk.
export NODE_OPTIONS=--no-experimental-fetch
# emconfigure and emcmake point pkg-config at emscripten's own folder, and add this one.
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
export PKG_CONFIG_LIBDIR=$EM_PKG_CONFIG_PATH PKG_CONFIG_PATH=
export CFLAGS="-O2" CXXFLAGS="-O2 -fexceptions" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
log=$work/build.log

# True (and says so) when the library in that folder is still to build.
pending() {
    [[ ! -e $prefix/.built-$(basename "$1") ]] || return 1
    say "  $(basename "$1")"
}
finished() { touch "$prefix/.built-$(basename "$1")"; }
fail() {
    tail -40 "$log" >&2
    exit 1
}

autotools() {
    local dir=$1
    shift
    pending "$dir" || return 0
    (cd "$dir" && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static "$@" &&
        emmake make -j "$jobs" && emmake make install) >>"$log" 2>&1 || fail
    finished "$dir"
}
cmake_build() {
    local dir=$1
    shift
    pending "$dir" || return 0
    (emcmake cmake -S "$dir" -B "$dir/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" &&
        cmake --build "$dir/web-build" -j "$jobs" && cmake --install "$dir/web-build") >>"$log" 2>&1 || fail
    finished "$dir"
}

zlib=$(src zlib)
if pending "$zlib"; then
    (cd "$zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
        emmake make install) >>"$log" 2>&1 || fail
    finished "$zlib"
fi
autotools "$(src libpng1.6)"
cmake_build "$(src freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON
cmake_build "$(src harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
autotools "$(src libogg)"
autotools "$(src libvorbis)" --disable-oggtest --disable-docs --disable-examples
cmake_build "$(src libsndfile)" -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DINSTALL_PKGCONFIG_MODULE=ON
autotools "$(src libdatrie)" --disable-doxygen-doc
# The word list is compiled by a program of the build's own, which cannot run here: the game carries the one
# of Debian's libthai-data instead, at the path this library looks in.
autotools "$(src libthai)" --disable-dict --disable-doxygen-doc --datadir=/usr/share
cmake_build "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_build "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
# The format libraries are linked in: a web program loads no library at run time.
cmake_build "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
cmake_build "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_build "$(src pugixml)" -DPUGIXML_BUILD_TESTS=OFF
cmake_build "$(src fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
cmake_build "$(src spdlog)" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF \
    -DSPDLOG_BUILD_BENCH=OFF

# SQLite's one-file source is made by a program of its own tree, built for this machine.
sqlite=$(src sqlite3)
if pending "$sqlite"; then
    (mkdir -p "$sqlite/native" && cd "$sqlite/native" && ../configure --disable-tcl && make sqlite3.c &&
        emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c sqlite3.c -o sqlite3.o &&
        emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/") \
        >>"$log" 2>&1 || fail
    finished "$sqlite"
fi

# The header-only libraries, as their packages install them.
cp -r "$(src nlohmann-json3)/include/nlohmann" "$prefix/include/"
cp -r "$(src cli11)/include/CLI" "$prefix/include/"

printf '%s\n' "${versions[@]}" "$emcc_version" >"$prefix/.built"
rm -rf "$work"
say "libraries built"
echo "$prefix"
