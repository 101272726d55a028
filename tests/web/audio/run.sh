#!/usr/bin/env bash
# The browser mixer's test: installs what is missing (emscripten, Chromium, node and npm from
# Debian; puppeteer-core from npm, with no browser download), builds the probe page with em++
# into build-web-audio/ and drives it in headless Chromium. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/../../.."
out=build-web-audio

source scripts/web-env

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
