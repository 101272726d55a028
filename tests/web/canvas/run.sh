#!/usr/bin/env bash
# The browser's drawing against the desktop's: builds the two probes (tests/web/canvas/probe:
# natively with cairo, and for the page with emscripten), then compares their pictures and
# frame times in Debian's headless Chromium (canvas.test.mjs, through puppeteer-core from npm; no
# browser is downloaded). Exits non-zero if any comparison fails. Pictures of every case (the
# canvas's, the desktop's and their difference) are left in tests/web/canvas/out/.
# Installs what it needs first (Debian packages, the npm modules) if it is missing.
set -euo pipefail
cd "$(dirname "$0")/../../.."

packages=(emscripten nodejs node-acorn chromium cmake pkg-config fonts-dejavu-core
  libcairo2-dev libfreetype-dev libfontconfig-dev)
missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
# npm comes with Debian's nodejs here, and as a package of its own elsewhere.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo -n); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q >&2 || true
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
fi

# emscripten's JavaScript tools need acorn from Debian's shared node modules.
# (awk reads dpkg's whole list: a reader that stops early would fail the pipe.)
acorn=$(dpkg -L node-acorn | awk '/\/acorn\/package\.json$/ && !found { print; found = 1 }')
export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"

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
