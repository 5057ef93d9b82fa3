#!/usr/bin/env bash
# CPU cost of a still screen and start-up to the first frame, for the game binary as players run
# it (real-time, no fixed step: the frame loop paces itself). Offscreen always; windowed under a
# virtual X display when xvfb-run is there (tools/deps/bench.txt). For each run the game's own CPU
# time (utime + stime from /proc) is sampled over a stretch of wall time after start-up, with the
# level open and nothing touched; medians of several runs, side by side with the goal of 5 % of a core.
#   BENCH_STILL_RUNS   runs per case (default 5)
#   BENCH_STILL_WAIT   seconds after start before sampling (default 2)
#   BENCH_STILL_SPAN   seconds sampled (default 4)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=build/bin/pipework
[ -x "$bin" ] || { echo "still_screen: $bin not built"; exit 0; }
runs=${BENCH_STILL_RUNS:-5}
wait_s=${BENCH_STILL_WAIT:-2}
span_s=${BENCH_STILL_SPAN:-4}
tick=$(getconf CLK_TCK)

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
now_ns() { date +%s%N; }

# One run (mode offscreen or windowed): prints "<percent of a core> <first frame ms>".
one_run() {
    local tmp=$1 size=$2 mode=$3
    local frames=$(( (wait_s + span_s + 1) * 60 ))
    local args=(--frames "$frames" --window "$size" --data-dir "$tmp/data")
    if [ "$mode" = offscreen ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --offscreen "${args[@]}" >"$tmp/log" 2>&1 &
    else
        "$bin" "${args[@]}" >"$tmp/log" 2>&1 &
    fi
    local pid=$!
    sleep "$wait_s"
    local c0 t0 c1 t1
    c0=$(cpu_ticks "$pid"); t0=$(now_ns)
    sleep "$span_s"
    c1=$(cpu_ticks "$pid"); t1=$(now_ns)
    wait "$pid" || true
    # The first frame of the last scene loaded (the game or the tutorial after the start-up scene);
    # the very first frame when no scene was loaded after it.
    local first
    first=$(sed -n 's/.*First frame of scene .* after \([0-9]*\) ms.*/\1/p' "$tmp/log" | tail -1)
    [ -n "$first" ] || first=$(sed -n 's/.*First frame presented after \([0-9]*\) ms.*/\1/p' "$tmp/log" | head -1)
    awk -v c="$((c1 - c0))" -v hz="$tick" -v ns="$((t1 - t0))" -v f="${first:-nan}" \
        'BEGIN { printf "%.2f %s\n", 100 * (c / hz) / (ns / 1e9), f }'
}

# Runs one case `runs` times and prints its medians.
measure() {
    local label=$1 size=$2 mode=$3
    local tmp
    tmp=$(mktemp -d)
    local cpu=() first=()
    for _ in $(seq "$runs"); do
        read -r c f < <(one_run "$tmp" "$size" "$mode")
        cpu+=("$c")
        first+=("$f")
    done
    rm -rf "$tmp"
    local mc mf
    mc=$(median "${cpu[@]}")
    mf=$(median "${first[@]}")
    echo "still screen, $label $size ($runs runs): median $mc % of one core (goal 5 %: ratio $(awk -v a="$mc" 'BEGIN{printf "%.2f", a/5}')); start-up to the loaded scene's first frame median $mf ms (goal 300 ms: ratio $(awk -v a="$mf" 'BEGIN{printf "%.2f", a/300}'))"
}

if [ "${1:-}" = "--windowed" ]; then
    # Inside xvfb-run: the windowed game on the virtual display.
    measure "windowed (Xvfb)" 1280x720 windowed
    exit 0
fi

measure offscreen 540x960 offscreen
measure offscreen 1920x1080 offscreen
if command -v xvfb-run >/dev/null 2>&1; then
    env -u DISPLAY xvfb-run -a -s "-screen 0 1920x1080x24" bash "${BASH_SOURCE[0]}" --windowed
else
    echo "still screen, windowed: skipped (no xvfb-run; tools/bootstrap.sh bench installs it)"
fi
