#!/usr/bin/env bash
# The web build as an installed, offline app (app_in_browser.mjs), on the page build_page.sh
# made: the headless program's trace of the script is what the offline page must play.
#   app_test.sh CORVALIS SCRIPT OUT_DIR
# Exit 77 (skipped) only when chromium is there but cannot start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
corvalis=$1 script=$2 out=$3
web=${WEB_BUILD_DIR:-$top/build-web}

rm -rf "$out" && mkdir -p "$out"
"$corvalis" --headless --script "$script" --seed 1 --trace --data-dir "$out/headless-data" > "$out/headless.txt"
NODE_PATH=$web/node/node_modules:$web/serve/node_modules node --no-deprecation "$here/app_in_browser.mjs" \
  --site "$web/game/site" --script "$script" --expect-trace "$out/headless.txt"
