#!/usr/bin/env bash
# Every benchmark of two builds side by side: each benchmark program that
# both builds have runs in turns, the two builds alternating for ROUNDS
# rounds on one pinned core, so that both meet the same machine load. Prints
# each benchmark's median over all its runs in both builds and their ratio.
# Usage: [ROUNDS=n] [CORE=c] [FILTER=regex] bench/compare.sh BEFORE_BUILD AFTER_BUILD [PROGRAM...]
set -euo pipefail
before=$1 after=$2
shift 2
rounds=${ROUNDS:-3}
core=${CORE:-$(($(nproc) - 1))}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
    for p in "$after"/bench/*_bench; do
        [ -x "$p" ] && [ -x "$before/bench/${p##*/}" ] && programs+=("${p##*/}")
    done
fi

for ((round = 1; round <= rounds; ++round)); do
    for p in "${programs[@]}"; do
        for side in before after; do
            dir=$before
            [ $side = after ] && dir=$after
            taskset -c "$core" "$dir/bench/$p" --benchmark_filter="${FILTER:-.}" \
                --benchmark_format=json --benchmark_out_format=json \
                --benchmark_out="$work/$p.$side.$round.json" >/dev/null 2>&1 ||
                echo "$p ($side) failed in round $round" >&2
        done
    done
done

python3 - "$work" <<'PY'
import glob, json, os, statistics, sys
runs = {}
for f in sorted(glob.glob(os.path.join(sys.argv[1], "*.json"))):
    program, side = os.path.basename(f).split(".")[:2]
    try:
        data = json.load(open(f))
    except ValueError:
        continue
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate":
            continue
        key = (program, b["name"])
        runs.setdefault(key, {"before": [], "after": [], "unit": b["time_unit"]})[side].append(b["real_time"])
print(f"{'benchmark':58} {'before':>12} {'after':>12} {'after/before':>13}")
for (program, name), r in sorted(runs.items()):
    if not r["before"] or not r["after"]:
        continue
    b, a = statistics.median(r["before"]), statistics.median(r["after"])
    print(f"{program + ' ' + name:58.58} {b:10.3f}{r['unit']:>2} {a:10.3f}{r['unit']:>2} {a / b:12.2f}x")
PY
