#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests that need a display start
# their own virtual X server (xvfb-run, a screen of the size each needs); the browser test
# builds the game for the browser from Debian's sources (the first time in a build folder)
# and installs its driver with npm. $CORVALIS_JOBS: how many compile jobs and tests at once
# (all the cores by default).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${BUILD_DIR:-$top/build}
export CORVALIS_JOBS=${CORVALIS_JOBS:-$(nproc)}
cd "$build"
ctest --output-on-failure -j "$CORVALIS_JOBS" --timeout 600
