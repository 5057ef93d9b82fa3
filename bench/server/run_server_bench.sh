#!/usr/bin/env bash
# Load test of the score service (make bench-server). For 100,000 and 1,000,000 seeded players:
#  - the cost of one top-scores query on each store, without HTTP (pipework-scores-query-bench)
#  - top-scores requests per second and p50/p99 latency over HTTP with wrk: SQLite behind one
#    service process, Redis behind SERVICES processes (default 3) sharing one redis-server.
# Everything runs on loopback in build/bench-server/ (seeded stores are kept for the next run).
# Bounded: DURATION seconds per wrk run (default 10).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
bin=build/bin
work=build/bench-server
mkdir -p "$work"
DURATION=${DURATION:-10}
SERVICES=${SERVICES:-3}
CONNECTIONS=${CONNECTIONS:-16}
SIZES=${SIZES:-"100000 1000000"}
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# Starts the service in the background on store $1 (more options after it); sets SERVICE_PORT.
start_service() {
    local store=$1 log; shift
    log=$(mktemp "$work/service.XXXX")
    "$bin/pipework-scores" --store "$store" --listen 127.0.0.1:0 --settings server/settings.json --rate 0 \
        --threads 16 "$@" >"$log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 200); do
        if grep -q "listening on" "$log"; then
            SERVICE_PORT=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$log")
            return
        fi
        sleep 0.05
    done
    echo "bench-server: the service did not start: $(cat "$log")" >&2
    exit 1
}

# wrk against the given ports at once; prints total requests/s and the worst p50 and p99.
load() {
    local players=$1; shift
    local outs=() wpids=() port
    local per=$((CONNECTIONS / $#)); [ "$per" -ge 2 ] || per=2
    for port in "$@"; do
        local out; out=$(mktemp "$work/wrk.XXXX"); outs+=("$out")
        PW_PLAYERS=$players wrk -t 2 -c "$per" -d "${DURATION}s" --latency -s bench/server/top_scores.lua \
            "http://127.0.0.1:$port" >"$out" 2>&1 &
        wpids+=($!)
    done
    wait "${wpids[@]}" || true
    python3 - "${outs[@]}" <<'PY'
import re, sys
def ms(text):
    v, unit = float(re.match(r"([\d.]+)(\w+)", text).group(1)), re.match(r"([\d.]+)(\w+)", text).group(2)
    return v * {"us": 0.001, "ms": 1.0, "s": 1000.0}[unit]
total, p50, p99, errors = 0.0, 0.0, 0.0, 0
for path in sys.argv[1:]:
    text = open(path).read()
    m = re.search(r"Requests/sec:\s+([\d.]+)", text)
    if not m:
        print("wrk failed:", text); sys.exit(1)
    total += float(m.group(1))
    p50 = max(p50, ms(re.search(r"\s50%\s+(\S+)", text).group(1)))
    p99 = max(p99, ms(re.search(r"\s99%\s+(\S+)", text).group(1)))
    e = re.search(r"Non-2xx or 3xx responses: (\d+)", text)
    errors += int(e.group(1)) if e else 0
print(f"{total:10.0f} req/s   p50 {p50:6.2f} ms   p99 {p99:6.2f} ms   non-2xx {errors}")
PY
}

echo "bench-server: $(nproc) cores, ${DURATION}s per run, $CONNECTIONS connections"
redis_port=$(free_port)
redis-server --port "$redis_port" --bind 127.0.0.1 --save "" --appendonly no --loglevel warning >/dev/null &
pids+=($!)
for _ in $(seq 1 100); do redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break; sleep 0.05; done

for n in $SIZES; do
    db="$work/load-$n.sqlite"
    if [ ! -f "$db" ]; then
        echo "-- seeding $n players into SQLite"
        "$bin/pipework-scores-seed" --store "sqlite:$db" --players "$n" --max-score 30000 >/dev/null
    fi
    echo "-- seeding $n players into Redis"
    redis-cli -p "$redis_port" flushall >/dev/null
    "$bin/pipework-scores-seed" --store "redis://127.0.0.1:$redis_port" --players "$n" --max-score 30000 >/dev/null

    echo "== $n players"
    printf "  sqlite store   "; "$bin/pipework-scores-query-bench" --store "sqlite:$db" --players "$n" --requests 3000
    printf "  redis store    "; "$bin/pipework-scores-query-bench" --store "redis://127.0.0.1:$redis_port" --players "$n" --requests 3000
    printf "  redis, cached  "; "$bin/pipework-scores-query-bench" --store "redis://127.0.0.1:$redis_port" --players "$n" --requests 3000 --top-cache-ms 1000

    start_service "sqlite:$db"
    printf "  sqlite HTTP, 1 process:   "; load "$n" "$SERVICE_PORT"
    kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true; unset 'pids[-1]'

    for cache in 0 1000; do
        ports=()
        for _ in $(seq 1 "$SERVICES"); do
            start_service "redis://127.0.0.1:$redis_port" --top-cache-ms "$cache"; ports+=("$SERVICE_PORT")
        done
        printf "  redis HTTP, %d processes, top cache %4d ms: " "$SERVICES" "$cache"; load "$n" "${ports[@]}"
        for _ in $(seq 1 "$SERVICES"); do kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true; unset 'pids[-1]'; done
    done
done
