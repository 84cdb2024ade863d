#!/usr/bin/env bash
# Measures tessarine-service against nginx serving static files of the same
# sizes, in one run on this machine, with wrk at 32 connections.
#
#   bench/service/run-bench.sh [path/to/tessarine-service] [seconds]
#
# Then runs bench_reading_page, from the same folder as the service, for
# the time a reading page takes to build.
#
# Needs: wrk, nginx (nginx-light is enough), curl, python3.
# Not run by CI: the figures depend on the machine and whatever else runs.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
service_bin="${1:-${TESSARINE_SERVICE_BIN:-$repo/build-service/bin/tessarine-service}}"
duration="${2:-10}"
connections=32
threads=2

for tool in wrk nginx curl python3; do
    command -v "$tool" > /dev/null || { echo "run-bench: $tool is not installed" >&2; exit 1; }
done
[[ -x "$service_bin" ]] || { echo "run-bench: no service binary at $service_bin" >&2; exit 1; }

work="$(mktemp -d)"
service_pid=""
nginx_pid=""
cleanup() {
    [[ -n "$service_pid" ]] && kill "$service_pid" 2> /dev/null || true
    [[ -n "$nginx_pid" ]] && kill "$nginx_pid" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# The service, logging to a file and counting its metrics as it would in
# use. wrk is one client with many connections and a stream of readings: the
# per-client caps meant for the internet would only measure themselves.
"$service_bin" --listen 127.0.0.1 --port 0 --db "$work/bench.db" \
    --max-connections-per-client 1000 --reading-rate 0 --metrics-listen 127.0.0.1:0 \
    > "$work/service.out" 2> "$work/service.log" &
service_pid=$!
for _ in $(seq 50); do
    grep -q '^listening on' "$work/service.out" 2> /dev/null && break
    sleep 0.1
done
service_port="$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/service.out")"
[[ -n "$service_port" ]] || { echo "run-bench: the service did not start" >&2; exit 1; }
service="http://127.0.0.1:$service_port"

slot_keys=(ouac obac raac reac ouaf obaf raaf reaf ouem obem raem reem oura obra rara rera
           ouso obso raso reso ousa obsa rasa resa oulo oblo ralo relo ougl obgl ragl regl)
codes=(-EXIST- NOEUD+ CONSCI DOMINA JEU PEUR -COMPAT- AIDE)
query_tail=""
for i in "${!slot_keys[@]}"; do
    query_tail+="&${slot_keys[$i]}=${codes[$((i % ${#codes[@]}))]}"
done
query_tail+="&onde=180"
reading_path="/vorelane/traitement/fr/orbex.php"
help_path="/vorelane/fr/index.php"

# nginx serves files of exactly the sizes the service answers with.
mkdir -p "$work/www"
curl -sf "$service$help_path" > "$work/www/help.html"
curl -sf "$service$reading_path?idd=bench-sample$query_tail" > "$work/www/reading.html"
nginx_port="$(free_port)"
cat > "$work/nginx.conf" << CONF
worker_processes auto;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
    access_log $work/nginx-access.log;
    client_body_temp_path $work;
    proxy_temp_path $work;
    fastcgi_temp_path $work;
    uwsgi_temp_path $work;
    scgi_temp_path $work;
    default_type text/html;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/www;
    }
}
CONF
nginx -c "$work/nginx.conf" -p "$work" 2> /dev/null &
nginx_pid=$!
for _ in $(seq 50); do
    curl -sf "http://127.0.0.1:$nginx_port/help.html" > /dev/null && break
    sleep 0.1
done

# Every reading request carries a new idd, as every draw does, so each one
# is a real insert rather than a replacement of one row. The request is put
# together by plain concatenation rather than wrk.format, which rebuilds its
# header table on every call: wrk shares the two cores with the service, and
# the time it spends in Lua would otherwise count against the service. All of
# them come from one owner, as one app's would, so its list counts them.
owner_cookie="tessarine_owner=0123456789abcdef0123456789abcdef"
cat > "$work/reading.lua" << LUA
local next_id = 0
setup = function(thread)
    next_id = next_id + 1
    thread:set("id", next_id)
end
local n = 0
local head = "GET $reading_path?idd=bench-"
local tail = "$query_tail HTTP/1.1\r\nHost: 127.0.0.1:$service_port\r\nCookie: $owner_cookie\r\n\r\n"
request = function()
    n = n + 1
    return head .. id .. "-" .. n .. tail
end
LUA

# Prints "requests-per-second p99-milliseconds".
measure() {
    local out
    out="$(wrk -t"$threads" -c"$connections" -d"${duration}s" --latency "$@")"
    python3 - "$out" << 'PY'
import re, sys
out = sys.argv[1]
rps = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
value, unit = re.search(r"^\s*99%\s+([\d.]+)(us|ms|s)\s*$", out, re.M).groups()
p99 = float(value) * {"us": 0.001, "ms": 1.0, "s": 1000.0}[unit]
errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
if errors:
    sys.exit(f"run-bench: {errors.group(1)} failed responses")
print(f"{rps:.0f} {p99:.2f}")
PY
}

echo "wrk: $threads threads, $connections connections, ${duration}s per run; $(nproc) cores"
read -r nginx_help_rps nginx_help_p99 < <(measure "http://127.0.0.1:$nginx_port/help.html")
read -r service_help_rps service_help_p99 < <(measure "$service$help_path")
read -r nginx_reading_rps nginx_reading_p99 < <(measure "http://127.0.0.1:$nginx_port/reading.html")
read -r service_reading_rps service_reading_p99 < <(measure -s "$work/reading.lua" "$service")
stored="$(curl -sf -H "Cookie: $owner_cookie" "$service/vorelane/reponse/fr/orbex.php" | sed -n 's/.*<p class="lead">\([0-9]*\) .*/\1/p')"

python3 - "$nginx_help_rps" "$nginx_help_p99" "$service_help_rps" "$service_help_p99" \
    "$nginx_reading_rps" "$nginx_reading_p99" "$service_reading_rps" "$service_reading_p99" \
    "$(stat -c %s "$work/www/help.html")" "$(stat -c %s "$work/www/reading.html")" "$stored" << 'PY'
import sys
a = [float(x) for x in sys.argv[1:9]]
help_size, reading_size, stored = sys.argv[9], sys.argv[10], sys.argv[11]
rows = [("help page", help_size, a[0], a[1], a[2], a[3], 0.5),
        ("reading + storage", reading_size, a[4], a[5], a[6], a[7], 0.2)]
print(f"{'page':<18} {'bytes':>6} {'nginx rps':>10} {'service rps':>12} {'ratio':>6}   "
      f"{'nginx p99':>9} {'service p99':>11} {'ratio':>6}")
for name, size, nr, np, sr, sp, goal in rows:
    rps_ratio, p99_ratio = sr / nr, sp / np if np > 0 else float("inf")
    verdict = "meets" if rps_ratio >= goal and p99_ratio <= 2.0 else "misses"
    print(f"{name:<18} {size:>6} {nr:>10.0f} {sr:>12.0f} {rps_ratio:>6.2f}   "
          f"{np:>7.2f}ms {sp:>9.2f}ms {p99_ratio:>6.2f}   {verdict} the goal "
          f"(rps >= {goal} x nginx, p99 <= 2 x nginx)")
print(f"readings stored during the run: {stored}")
PY

# What building the page itself costs, apart from HTTP and storage.
page_bench="$(dirname "$service_bin")/bench_reading_page"
if [[ -x "$page_bench" ]]; then
    echo "building a reading page (processor time per page):"
    "$page_bench" 4000
fi
