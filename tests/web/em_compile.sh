#!/usr/bin/env bash
# The web build's compiler must accept the game: compiles every .cpp under src/ with em++ (syntax
# only, warnings as errors), in parallel, and fails with em++'s messages if any file is refused.
# Files that reach cairo, FreeType, fontconfig or SDL headers, directly or through a header of
# the game, are left out: they are the desktop's backends, which the web build does not use.
#
#   tests/web/em_compile.sh [BUILD_DIR] [EXTRA_EM++_FLAGS...]
#
# BUILD_DIR (default build/) holds the generated settings header. EMXX names the compiler (em++
# on the PATH by default); without one the check is skipped with exit status 77. JOBS sets how
# many files compile at once (the number of cores, at most 6, by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
emxx=${EMXX:-em++}
if ! command -v "$emxx" >/dev/null 2>&1; then
  echo "em++ not found: the web compile check is skipped"
  exit 77
fi
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 6 ] && jobs=6

cd "$root/src"
# Headers of the backends' libraries, and the headers of the game that include them, until no
# new header is found.
backend_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
backend_include+='([<"](cairo|ft2build|freetype|fontconfig|SDL)|FT_)'
headers=(--include='*.h' --include='*.hpp')
mapfile -t backend_headers < <(grep -rlE "${headers[@]}" "$backend_include" . | sed 's|^\./||')
while [ ${#backend_headers[@]} -gt 0 ]; do
  mapfile -t more < <({
    printf '%s\n' "${backend_headers[@]}"
    grep -rlF "${headers[@]}" "$(printf '"%s"\n' "${backend_headers[@]}")" . | sed 's|^\./||'
  } | sort -u)
  [ ${#more[@]} -eq ${#backend_headers[@]} ] && break
  backend_headers=("${more[@]}")
done

mapfile -t all < <(find . -name '*.cpp' | sed 's|^\./||' | sort)
mapfile -t skipped < <({
  grep -lE "$backend_include" "${all[@]}" || true
  if [ ${#backend_headers[@]} -gt 0 ]; then
    grep -lF "$(printf '"%s"\n' "${backend_headers[@]}")" "${all[@]}" || true
  fi
} | sort -u)
mapfile -t checked < <(comm -23 <(printf '%s\n' "${all[@]}") \
  <(printf '%s\n' "${skipped[@]}" | sed '/^$/d'))
if [ ${#checked[@]} -eq 0 ]; then
  echo "no source of the game to compile under $root/src"
  exit 1
fi

flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -Wno-missing-field-initializers -Werror -I"$root/src" -I"$build/generated" "$@")
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Files go to em++ a few at a time, which saves most of its start-up; when a batch is refused,
# each of its files is compiled alone to name the ones refused and keep their messages.
compile() {
  local flags f batch refused=0
  mapfile -t flags <<<"$EM_FLAGS"
  batch=$(mktemp "$logs/batch.XXXXXX")
  "$emxx" "${flags[@]}" "$@" >"$batch" 2>&1 && return
  for f; do
    if ! "$emxx" "${flags[@]}" "$f" >"$logs/$(echo "$f" | tr / _).log" 2>&1; then
      echo "$f" >>"$logs/refused"
      refused=1
    fi
  done
  # A batch refused whose files each pass alone still fails the check, with the batch's messages.
  if [ "$refused" = 0 ]; then
    cp "$batch" "$logs/$(echo "$1" | tr / _).log"
    echo "$1" >>"$logs/refused"
  fi
}
export -f compile
export emxx logs
EM_FLAGS=$(printf '%s\n' "${flags[@]}")
export EM_FLAGS
start=$(date +%s%N)
printf '%s\n' "${checked[@]}" | xargs -r -n 4 -P "$jobs" bash -c 'compile "$@"' _
ms=$((($(date +%s%N) - start) / 1000000))
seconds=$((ms / 1000)).$(printf %03d $((ms % 1000)))

if [ -s "$logs/refused" ]; then
  sort "$logs/refused" | while read -r f; do
    echo "== em++ refuses src/$f"
    grep -v "^em++: error: '" "$logs/$(echo "$f" | tr / _).log" || true
  done
  echo "em++ refused $(wc -l <"$logs/refused") of ${#checked[@]} files (${seconds}s)"
  exit 1
fi
echo "em++ accepts all ${#checked[@]} files in ${seconds}s with $jobs jobs;" \
  "left out for their cairo, FreeType, fontconfig or SDL headers: ${skipped[*]:-none}"
