#!/usr/bin/env bash
# Builds the libFuzzer target over the settings file format with clang and runs it for a
# bounded time. Usage: scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. \
  tools/fuzz/settings_file_fuzzer.cpp platform/sim/settings_file_format.cpp platform/stored_value_text.cpp platform/c_escape.cpp \
  -o "$out/settings_file_fuzzer"
# Seeds: a good file, and typical damage.
printf 'velkor-settings 1\nCardLockingDelay\tfloat\t9\nenableZeroTouch\tbool\ttrue\nlaunchCount\tint\t3\n' > "$out/corpus/good"
printf 'velkor-settings 1\nCardLockingDelay\tfloat\tnan\nx\tint\t1' > "$out/corpus/damaged"
"$out/settings_file_fuzzer" "$out/corpus" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 2>"$out/fuzz.log" || {
  tail -40 "$out/fuzz.log"; exit 1; }
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/fuzz.log" | grep -o '[0-9]*$' || echo "?")
echo "fuzz: settings file format: $runs inputs in ${seconds}s, no crash"
