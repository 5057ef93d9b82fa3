#!/usr/bin/env bash
# `pipework-levels solve` run once per puzzle of the solver benchmark set (bench/level_gen/puzzles),
# one process each as the command line is used, and timed in all including process start. Prints
# the total, the median and worst per puzzle, the verdicts against VERDICTS (a wrong one is an
# ERROR and fails the run), and the cost of a process that solves a trivial board: the floor of
# any such run, next to the goal of 270 puzzles in less than 1.2 s in all.
#
#   bench/level_gen/solve_all.sh    (run by `make bench` after bench_solver)
# environment: PIPEWORK_LEVELS (the tool), BENCH_SOLVE_ENGINE (auto), BENCH_SOLVE_TIMEOUT (2 s),
#              BENCH_STARTUP_RUNS (21)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
bin=$(realpath "${PIPEWORK_LEVELS:-build/bin/pipework-levels}" 2>/dev/null || true)
[ -x "$bin" ] || { echo "solve_all.sh: pipework-levels not built"; exit 0; }
engine=${BENCH_SOLVE_ENGINE:-auto}
timeout=${BENCH_SOLVE_TIMEOUT:-2}
runs=${BENCH_STARTUP_RUNS:-21}
cd bench/level_gen/puzzles

now_us() { local t=${EPOCHREALTIME/[.,]/}; echo $((10#$t)); }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

times=() right=0 undecided=0 wrong=0 total=0
while read -r name known _; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    if [[ "$name" == *@* ]]; then
        args=("packs/${name%@*}.txt" "packs/${name%@*}.json" "${name#*@}")
    else
        args=(--text "$name.txt")
    fi
    t0=$(now_us)
    out=$("$bin" solve --engine "$engine" --timeout "$timeout" "${args[@]}" 2>&1) && rc=0 || rc=$?
    t1=$(now_us)
    us=$((t1 - t0))
    times+=("$us")
    total=$((total + us))
    verdict=$(printf '%s\n' "$out" | tail -n 1)
    if [ "$rc" -eq 2 ]; then
        echo "ERROR: solve failed on $name: $verdict"
        wrong=$((wrong + 1))
    elif [ "$verdict" = unknown ]; then
        undecided=$((undecided + 1))
    elif [ "$verdict" = "$known" ]; then
        right=$((right + 1))
    else
        echo "ERROR: solve decided $verdict on $name (known: $known)"
        wrong=$((wrong + 1))
    fi
done <VERDICTS
n=${#times[@]}

# A process that solves a 2x2 board: start, reading, a trivial solve, exit.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'AB\nAB\n' >"$tmp/tiny.txt"
start=() bare=()
for _ in $(seq "$runs"); do
    t0=$(now_us)
    "$bin" solve --engine "$engine" --text "$tmp/tiny.txt" >/dev/null
    t1=$(now_us)
    /bin/true
    t2=$(now_us)
    start+=($((t1 - t0)))
    bare+=($((t2 - t1)))
done
ms() { awk -v u="$1" 'BEGIN{printf "%.1f", u / 1000}'; }
worst=$(printf '%s\n' "${times[@]}" | sort -n | tail -n 1)
floor=$(median "${start[@]}")
echo "solve over the $n puzzles of the set (engine $engine, timeout $timeout s, one process each): total $(ms "$total") ms" \
     "incl. process start, median $(ms "$(median "${times[@]}")") ms, worst $(ms "$worst") ms;" \
     "$right right, $undecided undecided, $wrong wrong"
echo "process cost (start, read, trivial solve, exit; median of $runs): $(ms "$floor") ms per puzzle," \
     "so 270 puzzles cost at least $(awk -v u="$floor" 'BEGIN{printf "%.2f", u * 270 / 1e6}') s;" \
     "goal: 270 puzzles in < 1.2 s in all ($(ms 4444) ms per puzzle); a bare process (/bin/true) costs" \
     "$(ms "$(median "${bare[@]}")") ms here"
[ "$wrong" -eq 0 ] || { echo "ERROR: $wrong wrong answers from solve"; exit 1; }
