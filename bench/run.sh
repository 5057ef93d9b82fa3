#!/usr/bin/env bash
# Runs every benchmark binary in build/bin (bench_*) and prints medians over repetitions.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
shopt -s nullglob
benches=(build/bin/bench_*)
if [ ${#benches[@]} -eq 0 ]; then
    echo "bench: no benchmarks built yet"
    exit 0
fi
for b in "${benches[@]}"; do
    echo "== $(basename "$b")"
    "$b" --benchmark_repetitions="${BENCH_REPS:-5}" --benchmark_report_aggregates_only=true \
        --benchmark_display_aggregates_only=true ${BENCH_FILTER:+--benchmark_filter="$BENCH_FILTER"}
    if [ -x "bench/$(basename "$b").post" ]; then "bench/$(basename "$b").post"; fi
done
# The game binary's still-screen CPU cost and start-up (offscreen, and windowed under Xvfb).
bash bench/still_screen.sh
