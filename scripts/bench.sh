#!/usr/bin/env bash
# Builds the benchmarks in Release, runs every timed case five times, and prints one row per case:
# the median CPU time of one operation, its baseline's (timed in alternation with it, batch
# against batch, in the same benchmark), and the median ratio of the two (the figure that travels
# between machines). Then the memory of 200 scripted performances in one app, each memory
# case in a process of its own so that no earlier case's freed memory hides resident-set growth.
#
# Usage: scripts/bench.sh [--write]
#   --write   also puts the figures (dated, with the core count) into bench/RESULTS.md, between
#             its "figures" markers; the text around them is kept.
# Environment: VELKOR_BENCH_BUILD (default build-bench), VELKOR_BENCH_REPETITIONS (default 5).
# Needs only the native tools (scripts/setup.sh native) and python3, whose json module reads
# Google Benchmark's output.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELKOR_BENCH_BUILD:-$root/build-bench}
repetitions=${VELKOR_BENCH_REPETITIONS:-5}
write=no
case "${1:-}" in
  "") ;;
  --write) write=yes ;;
  *) echo "usage: $0 [--write]" >&2; exit 2 ;;
esac

"$root/scripts/setup.sh" native
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELKOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target velkor-bench
bench="$build/velkor-bench"
if [ ! -x "$bench" ]; then
  echo "bench: $bench was not built (is Google Benchmark installed? scripts/setup.sh native)" >&2
  exit 1
fi

out="$build/bench-results"
mkdir -p "$out"
"$bench" --benchmark_filter=-BM_Memory --benchmark_repetitions="$repetitions" \
  --benchmark_display_aggregates_only=true \
  --benchmark_out="$out/timed.json" --benchmark_out_format=json >"$out/timed.txt" 2>&1 ||
  { cat "$out/timed.txt" >&2; exit 1; }
for presentation in Recording AppAlone; do
  "$bench" --benchmark_filter="^BM_MemoryPerformances$presentation/" \
    --benchmark_out="$out/memory_$presentation.json" --benchmark_out_format=json >"$out/memory_$presentation.txt" 2>&1 ||
    { cat "$out/memory_$presentation.txt" >&2; exit 1; }
done

figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
{
  echo "Figures of $(date +%F) on $(nproc) cores ($(uname -m)), Release, $repetitions repetitions; times are"
  echo "the median CPU time of one operation."
  echo
  # The tables from Google Benchmark's JSON, read as JSON.
  python3 - "$out" <<'PY'
import json
import sys

out = sys.argv[1]


def benchmarks(name):
    with open(f"{out}/{name}.json", encoding="utf-8") as f:
        return json.load(f).get("benchmarks", [])


def t(s):
    """A time in seconds with a readable unit."""
    s = float(s or 0)
    if s < 1e-6:
        return f"{s * 1e9:.2f} ns"
    if s < 1e-3:
        return f"{s * 1e6:.2f} us"
    if s < 1:
        return f"{s * 1e3:.2f} ms"
    return f"{s:.2f} s"


# Each case's median and coefficient of variation, in the order the cases ran.
cases = {}
for b in benchmarks("timed"):
    if b.get("run_type") != "aggregate" or "ratio" not in b:
        continue
    name = b.get("run_name", "").removesuffix("/manual_time")
    case = cases.setdefault(name, {})
    case[b.get("aggregate_name")] = b
print("| case | per op | baseline | baseline per op | ratio | spread of the ratio (of the time) |")
print("|---|---:|---|---:|---:|---:|")
for name, case in cases.items():
    median, cv = case.get("median", {}), case.get("cv", {})
    baseline = str(median.get("label", "")).removeprefix("vs ")
    print(f"| {name} | {t(median.get('per_op'))} | {baseline} | {t(median.get('base_per_op'))} | "
          f"{float(median.get('ratio', 0)):.2f} | {float(cv.get('ratio', 0)) * 100:.1f}% "
          f"({float(cv.get('per_op', 0)) * 100:.1f}%) |")
print()
print("Memory over 200 performances in one app, each memory case in a process of its own:")
print()
print("| presenter | views after the first | views after the last | grown | RSS after the first | RSS after the last | "
      "heap grown from the first to the last | heap per performance, second half | events, records kept |")
print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
labels = {"Recording": "recording (as the tests and velkor-sim)", "AppAlone": "off, events cleared (the app alone)"}
for presentation, label in labels.items():
    for b in benchmarks(f"memory_{presentation}"):
        n = lambda key: int(float(b.get(key, 0)))
        print(f"| {label} | {n('views_after_first')} | {n('views_after')} | {n('views_grown')} | "
              f"{n('rss_after_first_kib')} KiB | {n('rss_after_kib')} KiB | {n('heap_grown')} B | "
              f"{n('heap_per_perf_2nd_half')} B | {n('events_kept')}, {n('records_kept')} |")
print()
PY
} >"$figures"

cat "$figures"
echo
echo "bench: raw output and JSON in $out"

if [ "$write" = yes ]; then
  results="$root/bench/RESULTS.md"
  begin='<!-- figures: written by scripts/bench.sh --write -->'
  end='<!-- /figures -->'
  if ! grep -qF "$begin" "$results" 2>/dev/null || ! grep -qF "$end" "$results"; then
    echo "bench: $results lacks the figures markers; not written" >&2
    exit 1
  fi
  awk -v begin="$begin" -v end="$end" -v figures="$figures" '
    $0 == begin { print; while ((getline line < figures) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping { print }
  ' "$results" >"$results.tmp" && mv "$results.tmp" "$results"
  echo "bench: figures written into $results"
fi
