#!/usr/bin/env bash
# The browser mixer's test: installs what is missing (emscripten, Chromium, node and npm from
# Debian; puppeteer-core from npm, with no browser download), builds the probe page with em++
# into build-web-audio/ and drives it in headless Chromium. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/../../.."
out=build-web-audio

# Each tool, and the Debian package that brings it when it is missing (a node that came with npm
# from elsewhere is fine).
missing=()
for pair in em++:emscripten chromium:chromium node:nodejs npm:npm; do
  command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
done
dpkg-query -W -f='${Status}' node-acorn 2>/dev/null | grep -q "install ok installed" ||
  missing+=(node-acorn)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo -n); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q >&2 || true
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
fi

# emscripten's optimising link runs its JavaScript passes under node, which must find Debian's
# acorn.
acorn=$(dpkg -L node-acorn | grep -m1 '/node_modules/acorn$\|/nodejs/acorn$')
export NODE_PATH=$(dirname "$acorn")

echo "== audio probe: build ($out/)"
mkdir -p "$out"
em++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wno-unused-parameter -Werror -Isrc \
  -sALLOW_MEMORY_GROWTH=1 tests/web/audio/audio_probe.cpp src/assets/sounds/*.cpp \
  src/platform/sound/sound.cpp src/platform/sound/sound_bank.cpp src/platform/web/web_mixer.cpp \
  --js-library src/platform/web/web_audio.js -o "$out/audio_probe.js"
cp tests/web/audio/probe.html "$out/"

echo "== audio probe: browser"
(cd tests/web/audio && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node tests/web/audio/audio_test.mjs "$out"
