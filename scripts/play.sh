#!/usr/bin/env bash
# Installs what is missing, builds the game program alone (no tests, no benchmarks) and opens
# the game. Arguments go to corvalis.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
TARGETS=corvalis "$top/scripts/build.sh"
exec "${BUILD_DIR:-$top/build}/corvalis" "$@"
