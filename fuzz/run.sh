#!/usr/bin/env bash
# Runs every libFuzzer target in build/fuzz/bin for a bounded time (FUZZ_SECONDS each, default 60)
# and prints the executions per target. Corpora grow in build/fuzz/corpus/<target>, starting from
# fuzz/seeds/<target>; crashes land in build/fuzz/artifacts/<target>/ and fail the run. Keep a
# found crasher as a regression fixture in tests/<subsystem>/fixtures/.
#   FUZZ_SECONDS=300 make fuzz      FUZZ_FILTER=json make fuzz      FUZZ_JOBS=4 make fuzz
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${FUZZ_SECONDS:-60}
shopt -s nullglob
targets=(build/fuzz/bin/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz: no fuzz targets built (cmake --preset fuzz && cmake --build --preset fuzz)"
    exit 1
fi
status=0
summary=()
for bin in "${targets[@]}"; do
    name=$(basename "$bin")
    name=${name#fuzz_}
    if [ -n "${FUZZ_FILTER:-}" ] && [[ "$name" != *"$FUZZ_FILTER"* ]]; then continue; fi
    corpus=build/fuzz/corpus/$name
    artifacts=build/fuzz/artifacts/$name
    mkdir -p "$corpus" "$artifacts"
    seeds=()
    [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
    dict=()
    [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
    [ "$name" = json_storage ] && dict=(-dict=fuzz/storage.dict)
    log=build/fuzz/$name.log
    echo "== $name (${seconds}s)"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$bin" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
        -rss_limit_mb=2048 -timeout=10 ${FUZZ_JOBS:+-fork=$FUZZ_JOBS} "${dict[@]}" "$corpus" "${seeds[@]}" \
        >"$log" 2>&1
    rc=$?
    runs=$(grep -E '^stat::number_of_executed_units' "$log" | tail -1 | awk '{print $2}')
    [ -n "$runs" ] || runs=$(grep -oE 'Done [0-9]+ runs' "$log" | tail -1 | awk '{print $2}')
    # With FUZZ_JOBS the parent prints only its progress lines: "#951758: cov: ...".
    [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+:' "$log" | tail -1 | tr -d '#:')
    crashes=("$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-*)
    if [ $rc -ne 0 ] || [ ${#crashes[@]} -gt 0 ]; then
        status=1
        summary+=("$name: ${runs:-?} executions, FAILED (exit $rc); see $log and $artifacts/")
        tail -n 30 "$log"
    else
        summary+=("$name: ${runs:-?} executions in ${seconds}s, no crash; corpus $(ls "$corpus" | wc -l) inputs")
    fi
done
echo
printf '%s\n' "${summary[@]}"
exit $status
