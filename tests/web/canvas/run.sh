#!/usr/bin/env bash
# The browser's drawing against the desktop's: builds the two probes (tests/web/canvas/probe:
# natively with cairo, and for the page with emscripten), then compares their pictures and
# frame times in Debian's headless Chromium (canvas.test.mjs, through puppeteer-core from npm; no
# browser is downloaded). Exits non-zero if any comparison fails. Pictures of every case (the
# canvas's, the desktop's and their difference) are left in tests/web/canvas/out/.
# Installs what it needs first (Debian packages, the npm modules) if it is missing.
set -euo pipefail
cd "$(dirname "$0")/../../.."

source scripts/web-env

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
probe=tests/web/canvas/probe
if [ ! -f build-canvas-native/CMakeCache.txt ]; then
  cmake -S "$probe" -B build-canvas-native -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build-canvas-native -j "$jobs"
if [ ! -f build-canvas-web/CMakeCache.txt ]; then
  emcmake cmake -S "$probe" -B build-canvas-web -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build-canvas-web -j "$jobs"

cd tests/web/canvas
if [ ! -d node_modules/puppeteer-core ]; then
  npm install --no-audit --no-fund --no-package-lock --loglevel=error
fi
exec node --test --test-concurrency=1 canvas.test.mjs
