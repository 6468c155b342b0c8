#!/usr/bin/env bash
# The game in the browser: installs what is missing, builds the web version into its own
# folder (build-web/, or $WEB_BUILD_DIR) and serves it on a local port, printing the address,
# with tools/web/serve.mjs (npm's http-server sending the compressed copies the build makes).
#   scripts/web.sh                 build and serve on http://localhost:8080/ (--port N)
#   scripts/web.sh --build-only    build only (the browser test does this)
# The libraries the engine draws with (SDL2, SDL2_image, SDL2_ttf, FreeType, pugixml) are
# compiled with emscripten from Debian's own source packages, once per build folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${WEB_BUILD_DIR:-$top/build-web}
port=8080
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
jobs=${WEB_JOBS:-${CORVALIS_JOBS:-$(nproc)}}
export NODE_PATH=/usr/share/nodejs
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

"$top/scripts/install-deps.sh"
# npm comes with some node packages and on its own with Debian's.
command -v npm >/dev/null || { "${sudo_cmd[@]}" apt-get update -q && \
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends npm; }

deps=$build/deps
src=$deps/src
prefix=$deps/prefix
mkdir -p "$src" "$prefix"

# Debian's source packages, fetched once: apt needs a deb-src line beside each deb line.
fetch_source() {  # package folder-glob
  local pkg=$1 glob=$2
  compgen -G "$src/$glob" >/dev/null && return 0
  if ! apt-get source --print-uris "$pkg" >/dev/null 2>&1; then
    local list=/etc/apt/sources.list.d/corvalis-deb-src.sources
    echo "web: adding the deb-src entries apt needs for source packages ($list)"
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] && [ "$f" != "$list" ] || continue
      sed -n 's/^Types: deb$/Types: deb-src/;p' "$f"
      echo
    done | "${sudo_cmd[@]}" tee "$list" >/dev/null
    # The older one-line lists.
    grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed 's/^deb /deb-src /' | "${sudo_cmd[@]}" tee "${list%.sources}.list" >/dev/null || true
    "${sudo_cmd[@]}" apt-get update -q >/dev/null
  fi
  (cd "$src" && apt-get source -q --download-only "$pkg" >/dev/null 2>&1 &&
     for t in "$pkg"_*.orig.tar.*; do tar xf "$t"; done)
  compgen -G "$src/$glob" >/dev/null || { echo "web: cannot unpack the source of $pkg" >&2; exit 1; }
}

emcmake_build() {  # name source-folder cmake-options...
  local name=$1 dir=$2
  shift 2
  [ -f "$deps/$name.done" ] && return 0
  echo "web: building $name for the browser"
  emcmake cmake -S "$dir" -B "$deps/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$deps/$name.log" 2>&1 &&
  cmake --build "$deps/build-$name" -j "$jobs" >>"$deps/$name.log" 2>&1 &&
  cmake --install "$deps/build-$name" >>"$deps/$name.log" 2>&1 ||
    { echo "web: building $name failed; see $deps/$name.log" >&2; tail -n 20 "$deps/$name.log" >&2; exit 1; }
  touch "$deps/$name.done"
}

fetch_source libsdl2 'SDL2-2*'
fetch_source libsdl2-image 'SDL2_image-*'
fetch_source libsdl2-ttf 'SDL2_ttf-*'
fetch_source freetype 'freetype-2*'
fetch_source pugixml 'pugixml-*'
one() { compgen -G "$src/$1" | head -n 1; }

# Only what the engine uses: the software renderer and its surfaces; no audio (Web Audio
# plays the sound), no joysticks, threads or GL.
emcmake_build sdl2 "$(one 'SDL2-2*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF \
  -DSDL_POWER=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF \
  -DSDL_LOCALE=OFF -DSDL_MISC=OFF
# PNG through the stb decoder SDL2_image carries, and its own PNG writer.
emcmake_build sdl2-image "$(one 'SDL2_image-*')" -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
emcmake_build freetype "$(one 'freetype-2*')" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
emcmake_build sdl2-ttf "$(one 'SDL2_ttf-*')" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF

# The game itself.
emcmake cmake -S "$top/tools/web" -B "$build/game" -DCMAKE_BUILD_TYPE=Release \
  -DCORVALIS_WEB_DEPS="$prefix" -DCORVALIS_PUGIXML_SOURCE="$(one 'pugixml-*')" >/dev/null
cmake --build "$build/game" -j "$jobs"
site=$build/game/site
# What a browser downloads: each file as it is and as the brotli copy the server sends.
sizes() {
  local raw=0 br=0 f
  for f in "$site"/*.wasm "$site"/*.data "$site"/*.js "$site"/*.html; do
    raw=$((raw + $(stat -c %s "$f")))
    br=$((br + $(stat -c %s "$( [ -f "$f.br" ] && echo "$f.br" || echo "$f")")))
  done
  echo "$((raw / 1024)) KB, $((br / 1024)) KB compressed"
}
echo "web: the page is in $site ($(sizes) to download)"

# The server, from npm, beside the build.
serve_dir=$build/serve
if ! cmp -s "$top/tools/web/package.json" "$serve_dir/package.json" || [ ! -d "$serve_dir/node_modules" ]; then
  mkdir -p "$serve_dir"
  cp "$top/tools/web/package.json" "$serve_dir/package.json"
  (cd "$serve_dir" && npm install --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
[ "$serve" -eq 1 ] || exit 0

NODE_PATH=$serve_dir/node_modules exec node --no-deprecation "$top/tools/web/serve.mjs" "$site" "$port"
