#!/usr/bin/env bash
# The web build played in headless chromium (play_in_browser.mjs), on the page build_page.sh
# made: makes the headless program's trace and screenshot of the script and compares.
#   browser_test.sh CORVALIS SCRIPT SHOT_AT OUT_DIR
# Exit 77 (skipped) only when chromium is there but cannot start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
corvalis=$1 script=$2 shot_at=$3 out=$4
web=${WEB_BUILD_DIR:-$top/build-web}

rm -rf "$out" && mkdir -p "$out"
"$corvalis" --headless --script "$script" --seed 1 --trace --data-dir "$out/headless-data" \
  --screenshot "$out/headless.png" --at "$shot_at" > "$out/headless.txt"

NODE_PATH=$web/node/node_modules node "$here/play_in_browser.mjs" \
  --site "$web/game/site" --script "$script" --expect-trace "$out/headless.txt" \
  --trace-out "$out/page.txt" --shot-at "$shot_at" --expect-shot "$out/headless.png" \
  --shot-out "$out/page.png" --store-key TotalGameCoin --store-value "$(grep ' store TotalGameCoin ' "$out/headless.txt" | tail -n 1 | awk '{print $4}')"
