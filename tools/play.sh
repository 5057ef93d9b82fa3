#!/usr/bin/env bash
# Starts the game for `make play`. When nothing answers at the score service address of
# assets/config/leaderboard.json (and that address is on this machine), a local pipework-scores is
# started first on a free loopback port, with its SQLite store in the game's data folder
# (scores.sqlite), the game is pointed at it, and it is stopped when the game quits.
#   tools/play.sh [GAME OPTIONS...]
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game=build/bin/pipework
scores=build/bin/pipework-scores
args=("$@")

# Given on the command line: the player chose the service; nothing to start.
for a in "${args[@]}"; do
    if [ "$a" = "--leaderboard-service" ]; then exec "$game" "${args[@]}"; fi
done

service=$(python3 -c 'import json,sys; print(json.load(open("assets/config/leaderboard.json")).get("service",""))' 2>/dev/null)
hostport=${service#*://}
hostport=${hostport%%/*}
host=${hostport%:*}
port=${hostport##*:}
[ "$port" = "$hostport" ] && port=80

answers() { (exec 3<>"/dev/tcp/$1/$2") 2>/dev/null; }

case "$host" in
    127.0.0.1|localhost) local_service=1 ;;
    *) local_service=0 ;;
esac
if [ "$local_service" = 0 ] || answers "$host" "$port" || [ ! -x "$scores" ]; then
    exec "$game" "${args[@]}"
fi

# The game's data folder: --data-dir when given, else where the game keeps its data.
data="${XDG_DATA_HOME:-$HOME/.local/share}/pipework"
for ((i = 0; i < ${#args[@]}; i++)); do
    if [ "${args[$i]}" = "--data-dir" ] && [ $((i + 1)) -lt ${#args[@]} ]; then data=${args[$((i + 1))]}; fi
done
mkdir -p "$data"

log=$(mktemp)
"$scores" --store "sqlite:$data/scores.sqlite" --listen 127.0.0.1:0 --settings server/settings.json >"$log" 2>&1 &
service_pid=$!
stop_service() {
    kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null
    rm -f "$log"
}
trap stop_service EXIT
trap 'exit 130' INT TERM

address=
for _ in $(seq 1 100); do
    address=$(grep -o 'listening on [0-9.]*:[0-9]*' "$log" | head -1 | sed 's/listening on //')
    [ -n "$address" ] && break
    kill -0 "$service_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$address" ]; then
    echo "play: the local score service did not start; playing without it:" >&2
    cat "$log" >&2
    "$game" "${args[@]}"
    exit $?
fi
echo "play: local score service on $address (store $data/scores.sqlite)"
"$game" --leaderboard-service "http://$address" "${args[@]}"
