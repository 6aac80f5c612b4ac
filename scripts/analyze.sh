#!/usr/bin/env bash
# Static analysis of our code: every tracked C++ file formatted as .clang-format says, then
# clang-tidy (.clang-tidy at the root) and cppcheck (.cppcheck-suppressions), over the native
# build's compile_commands.json.
#
# Usage: scripts/analyze.sh [BUILD_DIR]      (default: build; ANALYZE_JOBS=N sets the parallelism)
#
# Analysed: platform/ (with platform/sim/), prefs/, trick/, shell/, screens/, popup/, layout/ and
# tools/ (velkor-sim and the fuzz target), and every one of our headers they include. Not
# analysed: tests/ and bench/ (GoogleTest's macros), platform/web/ (built only by emscripten,
# whose headers the native compile commands do not have).
# When BUILD_DIR has no compile_commands.json it is configured (not built) first.
# Exit status: 0 when both tools find nothing, 1 on any finding, 2 when a tool is missing.
# About two and a half minutes on two cores, almost all of it clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
jobs=${ANALYZE_JOBS:-$(nproc 2>/dev/null || echo 2)}
folders='platform|prefs|strings|trick|shell|screens|popup|layout|tools'

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$tidy" ] || [ -z "$format" ] || ! command -v cppcheck >/dev/null 2>&1; then
  echo "analyze: needs clang-format, clang-tidy (Debian: clang-format-14, clang-tidy-14) and cppcheck" >&2
  exit 2
fi

# The format first: a file that differs from what clang-format makes of it is a finding (run
# `git ls-files '*.cpp' '*.hpp' | xargs clang-format -i` to mend them all).
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' 2>/dev/null || find . -name '*.[ch]pp' -not -path './build*')
unformatted=()
for f in "${sources[@]}"; do
  "$format" "$f" | cmp -s - "$f" || unformatted+=("$f")
done
format_status=0
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'analyze: not formatted as .clang-format says: %s\n' "${unformatted[@]}"
  format_status=1
fi
echo "analyze: clang-format: ${#unformatted[@]} of ${#sources[@]} files differ"

if [ ! -f "$build/compile_commands.json" ]; then
  echo "analyze: configuring $build for its compile commands"
  cmake -S . -B "$build" -DVELKOR_BUILD_BENCH=OFF >/dev/null
fi

# Our translation units, from the compile commands, plus the fuzz target (built by
# scripts/fuzz.sh, not by CMake: clang-tidy takes its flags from the nearest entry).
mapfile -t files < <(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/.*"\([^"]*\)"$/\1/' |
  grep -E "^$root/($folders)/" | grep -v "^$root/platform/web/" | sort -u)
files+=("$root/tools/fuzz/settings_file_fuzzer.cpp")
if [ ${#files[@]} -lt 2 ]; then
  echo "analyze: no sources of ours in $build/compile_commands.json" >&2
  exit 2
fi

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
status=$format_status

echo "analyze: clang-tidy on ${#files[@]} files ($jobs at a time)"
if ! printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 1 "$tidy" -p "$build" --quiet >"$log/tidy.txt" 2>"$log/tidy-stderr.txt"; then
  status=1
fi
# A header's finding comes once per file that includes it: print each once.
grep -E '^[^ ].*: (warning|error): ' "$log/tidy.txt" "$log/tidy-stderr.txt" -h | sed "s|^$root/||" | sort -u >"$log/tidy-findings.txt" || true
if [ -s "$log/tidy-findings.txt" ]; then
  cat "$log/tidy-findings.txt"
  status=1
elif [ "$status" -ne 0 ]; then
  # Failed without a finding in the usual form (a file that does not compile, ...): show all.
  cat "$log/tidy.txt" "$log/tidy-stderr.txt"
fi
echo "analyze: clang-tidy: $(wc -l <"$log/tidy-findings.txt") findings"

echo "analyze: cppcheck"
filters=()
for f in ${folders//|/ }; do filters+=("--file-filter=$f/*"); done
cppcheck_options=(--std=c++20 --enable=warning,style,performance,portability --inline-suppr
  --suppressions-list=.cppcheck-suppressions --error-exitcode=1 --quiet -j "$jobs"
  --template='{file}:{line}:{column}: {severity}: {message} [{id}]')
cppcheck_status=0
cppcheck --project="$build/compile_commands.json" "${filters[@]}" -i platform/web \
  "${cppcheck_options[@]}" 2>"$log/cppcheck.txt" || cppcheck_status=1
cppcheck --language=c++ -I . "${cppcheck_options[@]}" tools/fuzz/settings_file_fuzzer.cpp \
  2>>"$log/cppcheck.txt" || cppcheck_status=1
cat "$log/cppcheck.txt"
[ "$cppcheck_status" -ne 0 ] && status=1
echo "analyze: cppcheck: $(grep -c ': \(error\|warning\|style\|performance\|portability\): ' "$log/cppcheck.txt" || true) findings"

if [ "$status" -eq 0 ]; then
  echo "analyze: clean"
fi
exit "$status"
