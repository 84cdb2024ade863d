#!/usr/bin/env bash
# Readings with their storage, in one run on this machine: through nginx to
# the two instances of deploy/stack on PostgreSQL, against one instance on
# SQLite reached directly. wrk, 32 connections, a new idd on every request.
#
#   bench/service/stack-bench.sh [path/to/tessarine-service] [seconds]
#
# TESSARINE_STACK_DB=sqlite puts the stack's instances on one SQLite file
# instead. Not run by CI: the figures depend on the machine.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
export TESSARINE_SERVICE_BIN=${1:-${TESSARINE_SERVICE_BIN:-$repo/build-service/bin/tessarine-service}}
duration=${2:-10}
[[ -x $TESSARINE_SERVICE_BIN ]] || {
    echo "stack-bench: no service binary at $TESSARINE_SERVICE_BIN" >&2
    exit 1
}
command -v wrk > /dev/null || {
    echo "stack-bench: wrk is not installed" >&2
    exit 1
}

work=$(mktemp -d)
# Apart from $work: the stack's servers run as another user when this runs
# as root, and may not enter $work.
stack=$(mktemp -d)
direct_pid=""
cleanup() {
    [[ -n $direct_pid ]] && kill "$direct_pid" 2> /dev/null && wait "$direct_pid" || true
    "$repo/deploy/stack" stop "$stack" > /dev/null 2>&1 || true
    rm -rf "$work" "$stack"
}
trap cleanup EXIT

# The load is one client address, so the limits per client are lifted: this
# measures what the service can store, not what one client is allowed to.
unlimited=(--reading-rate 0)

"$TESSARINE_SERVICE_BIN" --listen 127.0.0.1 --port 0 --db "$work/direct.db" "${unlimited[@]}" \
    > "$work/direct.out" 2> "$work/direct.log" &
direct_pid=$!
for _ in $(seq 100); do
    grep -q '^listening on' "$work/direct.out" && break
    sleep 0.1
done
direct_port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/direct.out")
[[ -n $direct_port ]] || {
    echo "stack-bench: the service did not start" >&2
    exit 1
}

TESSARINE_STACK_SERVICE_ARGS="${unlimited[*]}" TESSARINE_STACK_REQ_RATE=1000000 \
    TESSARINE_STACK_REQ_BURST=1000000 TESSARINE_STACK_CONN_PER_CLIENT=65535 \
    "$repo/deploy/stack" start "$stack" > "$work/stack.out"
stack_port=$(sed -n 's|^service at http://127.0.0.1:\([0-9]*\)$|\1|p' "$work/stack.out")

# wrk's script: each request a new draw. The figures come from wrk's own
# summary, printed by done() as "requests-per-second p99-ms failed"; setup()
# gives each thread its own idd prefix, a global in that thread's state.
cat > "$work/reading.lua" << 'LUA'
local keys = {"ouac", "obac", "raac", "reac", "ouaf", "obaf", "raaf", "reaf",
              "ouem", "obem", "raem", "reem", "oura", "obra", "rara", "rera",
              "ouso", "obso", "raso", "reso", "ousa", "obsa", "rasa", "resa",
              "oulo", "oblo", "ralo", "relo", "ougl", "obgl", "ragl", "regl"}
local cards = {"-EXIST-", "NOEUD+", "CONSCI", "DOMINA", "JEU", "PEUR", "-COMPAT-", "AIDE"}
local threads, tail, n = 0, nil, 0
setup = function(thread)
    threads = threads + 1
    thread:set("prefix", "GET /vorelane/traitement/fr/orbex.php?idd=stack-" .. threads .. "-")
end
init = function(args)
    local parts = {}
    for i, key in ipairs(keys) do
        parts[#parts + 1] = "&" .. key .. "=" .. cards[(i - 1) % #cards + 1]
    end
    tail = table.concat(parts) .. "&onde=180 HTTP/1.1\r\nHost: " .. wrk.host .. ":" ..
           wrk.port .. "\r\n\r\n"
end
request = function()
    n = n + 1
    return prefix .. n .. tail
end
done = function(summary, latency, requests)
    local failed = summary.errors.status + summary.errors.connect + summary.errors.read +
                   summary.errors.write + summary.errors.timeout
    io.write(string.format("%.0f %.2f %d\n", summary.requests / summary.duration * 1e6,
                           latency:percentile(99.0) / 1000, failed))
end
LUA

measure() {
    wrk -t2 -c32 -d"${duration}s" --latency -s "$work/reading.lua" "$1" | tail -n 1
}

echo "wrk: 2 threads, 32 connections, ${duration}s per run; $(nproc) cores"
read -r direct_rps direct_p99 direct_failed < <(measure "http://127.0.0.1:$direct_port")
read -r stack_rps stack_p99 stack_failed < <(measure "http://127.0.0.1:$stack_port")

database=$(cat "$stack/database")
kind=${database%%:*}
if [[ $kind == postgresql ]]; then kind=PostgreSQL; else kind="one SQLite file"; fi
printf '%-44s %10s %9s %7s\n' "readings + storage" "req/s" "p99" "failed"
printf '%-44s %10s %7sms %7s\n' "one instance on SQLite, directly" "$direct_rps" "$direct_p99" \
    "$direct_failed"
printf '%-44s %10s %7sms %7s\n' "nginx, two instances on $kind" "$stack_rps" "$stack_p99" \
    "$stack_failed"
awk -v sr="$stack_rps" -v dr="$direct_rps" -v sp="$stack_p99" -v dp="$direct_p99" 'BEGIN {
    printf "stack / direct: requests per second %.2f, p99 %.2f\n", sr / dr, sp / dp }'
