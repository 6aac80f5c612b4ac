#!/usr/bin/env bash
# Sets up, builds and runs every test: the native suite (release, then debug with
# AddressSanitizer and UndefinedBehaviorSanitizer; it includes the velkor-sim checks, the crash
# test and the event fuzzing), the static analysis, a bounded fuzzing run of the settings reader,
# and the browser tests of the web app.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4

scripts/setup.sh all

for preset in release debug; do
  echo "== native tests ($preset)"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "== static analysis (clang-tidy, cppcheck)"
scripts/analyze.sh build/release

echo "== fuzzing the settings file reader"
scripts/fuzz.sh 60

if [ -x e2e/run.sh ]; then
  echo "== browser tests"
  e2e/run.sh
fi
echo "== all tests passed"
