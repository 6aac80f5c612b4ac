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
# Needs only the native tools (scripts/setup.sh native) and awk; the JSON is read with awk, since
# Google Benchmark writes one member per line.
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

# Members of the objects in the "benchmarks" array, one record per object: NAME<TAB>key=value...
flatten() {
  awk '
    /"benchmarks": \[/ { inside = 1; next }
    !inside { next }
    /^  \]/ { inside = 0; next }
    /^ *\{ *$/ { rec = ""; next }
    /^ *\},? *$/ { if (rec != "") print rec; rec = ""; next }
    /^ *"[^"]+": / {
      line = $0
      sub(/^ *"/, "", line)
      key = line; sub(/".*/, "", key)
      value = line; sub(/^[^"]*": */, "", value); sub(/,$/, "", value); gsub(/^"|"$/, "", value)
      rec = rec (rec == "" ? "" : "\t") key "=" value
    }
  ' "$1"
}

# A time in seconds with a readable unit.
awk_time='
  function t(s) {
    s += 0
    if (s < 1e-6) return sprintf("%.2f ns", s * 1e9)
    if (s < 1e-3) return sprintf("%.2f us", s * 1e6)
    if (s < 1) return sprintf("%.2f ms", s * 1e3)
    return sprintf("%.2f s", s)
  }
  function field(rec, key,   n, i, parts) {
    n = split(rec, parts, "\t")
    for (i = 1; i <= n; i++) if (index(parts[i], key "=") == 1) return substr(parts[i], length(key) + 2)
    return ""
  }
'

figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
{
  echo "Figures of $(date +%F) on $(nproc) cores ($(uname -m)), Release, $repetitions repetitions; times are"
  echo "the median CPU time of one operation."
  echo
  flatten "$out/timed.json" | awk "$awk_time"'
    {
      if (field($0, "run_type") != "aggregate" || field($0, "ratio") == "") next
      name = field($0, "run_name"); agg = field($0, "aggregate_name")
      sub(/\/manual_time$/, "", name)
      if (!(name in seen)) { seen[name] = 1; order[++count] = name }
      if (agg == "median") {
        op[name] = field($0, "per_op"); base[name] = field($0, "base_per_op")
        ratio[name] = field($0, "ratio"); label[name] = field($0, "label")
      }
      if (agg == "cv") { cv[name] = field($0, "ratio"); opcv[name] = field($0, "per_op") }
    }
    END {
      print "| case | per op | baseline | baseline per op | ratio | spread of the ratio (of the time) |"
      print "|---|---:|---|---:|---:|---:|"
      for (i = 1; i <= count; i++) {
        name = order[i]
        b = label[name]; sub(/^vs /, "", b)
        printf "| %s | %s | %s | %s | %.2f | %.1f%% (%.1f%%) |\n", name, t(op[name]), b, t(base[name]),
               ratio[name], cv[name] * 100, opcv[name] * 100
      }
    }'
  echo
  echo "Memory over 200 performances in one app, each memory case in a process of its own:"
  echo
  echo "| presenter | views before | views after | kept by design | other views | RSS before | RSS after | heap per performance | heap left once the kept views go | events, records kept |"
  echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  for presentation in Recording AppAlone; do
    flatten "$out/memory_$presentation.json" | awk -v who="$presentation" "$awk_time"'
      {
        label = who == "Recording" ? "recording (as the tests and velkor-sim)" : "off, events cleared (the app alone)"
        printf "| %s | %d | %d | %d | %d | %d KiB | %d KiB | %d B | %d B | %d, %d |\n", label,
               field($0, "views_before"), field($0, "views_after"), field($0, "views_by_design"),
               field($0, "views_other"), field($0, "rss_before_kib"), field($0, "rss_after_kib"),
               field($0, "heap_per_perf_2nd_half"), field($0, "heap_left_after_dropping"),
               field($0, "events_kept"), field($0, "records_kept")
      }'
  done
  echo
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
