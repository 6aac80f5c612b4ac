#!/usr/bin/env bash
# Sets up, builds and runs every test: the native suite (release, then debug with
# AddressSanitizer and UndefinedBehaviorSanitizer; it includes the velkor-sim checks, the crash
# test and the event fuzzing), the static analysis, a bounded fuzzing run of the settings reader,
# and the browser tests of the web app.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)
# Up to 8 compilers at once: the sanitized test build needs about 1 GB a compiler.
[ "$jobs" -gt 8 ] && jobs=8
stage() { echo "== $1 (at ${SECONDS} s)"; }

scripts/setup.sh all

for preset in release debug; do
  stage "native tests ($preset)"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

stage "static analysis (clang-format, clang-tidy, cppcheck)"
scripts/analyze.sh build/release

stage "fuzzing the settings file reader"
scripts/fuzz.sh 60

if [ -x e2e/run.sh ]; then
  stage "browser tests"
  e2e/run.sh
fi
echo "== all tests passed (${SECONDS} s)"
