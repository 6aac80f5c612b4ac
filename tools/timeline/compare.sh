#!/bin/sh
# Compares the whole timelines (output, messages, exit status; animations recorded) of two
# velkor-sim builds over the examples and a seeded set of random scripts.
# usage: tools/timeline/compare.sh BASE_VELKOR_SIM NEW_VELKOR_SIM [COUNT] [SEED]
set -u
base=$1
new=$2
count=${3:-200}
seed=${4:-14}
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/tools/timeline/random_scripts.py" "$work/scripts" "$count" "$seed"
cp "$here"/examples/*.vsim "$work/scripts/"
same=0
differ=0
for s in "$work"/scripts/*.vsim; do
    for opts in "--animations --year 2026" "--animations --year 2026 --proximity no --mail no --auth faceid"; do
        # shellcheck disable=SC2086
        a=$("$base" $opts "$s" 2>&1; echo "exit $?")
        # shellcheck disable=SC2086
        b=$("$new" $opts "$s" 2>&1; echo "exit $?")
        if [ "$a" = "$b" ]; then
            same=$((same + 1))
        else
            differ=$((differ + 1))
            echo "differs: $(basename "$s") [$opts]"
            printf '%s\n' "$a" >"$work/a.txt"
            printf '%s\n' "$b" >"$work/b.txt"
            diff "$work/a.txt" "$work/b.txt" | head -10 || true
        fi
    done
done
echo "timelines compared: $((same + differ)), identical: $same, different: $differ"
[ "$differ" -eq 0 ]
