#!/usr/bin/env bash
# Builds the web page once for the browser tests (scripts/web.sh: its own folder, kept between
# runs; the first run compiles the web libraries from Debian's sources, a few minutes) and
# installs the browser driver from npm beside it. The tests then only read the build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
web=${WEB_BUILD_DIR:-$top/build-web}

command -v chromium >/dev/null || { echo "FAIL: chromium is missing (scripts/install-deps.sh installs it)"; exit 1; }
command -v emcc >/dev/null || { echo "FAIL: emscripten is missing (scripts/install-deps.sh installs it)"; exit 1; }

WEB_BUILD_DIR=$web "$top/scripts/web.sh" --build-only

# The driver: puppeteer-core (no browser of its own) and a PNG reader.
node_dir=$web/node
if ! cmp -s "$here/package.json" "$node_dir/package.json" || [ ! -d "$node_dir/node_modules" ]; then
  mkdir -p "$node_dir"
  cp "$here/package.json" "$node_dir/package.json"
  (cd "$node_dir" && npm install --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
