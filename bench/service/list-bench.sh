#!/usr/bin/env bash
# Lists of stored readings as the data grows: page 1 and the last page of
# one owner's readings with 1,000,000 stored, against the same pages with
# 10,000, on SQLite and on PostgreSQL. Lists are paged by key, so the goal is
# a ratio of at most 1.5 for each. The databases are filled by a bulk insert
# straight into the database, not through HTTP; wrk, 2 threads, 16
# connections, loopback only, a few seconds per page. Both sizes are served
# at once and measured in alternation, each first in turn, LIST_ROUNDS times
# (default 3); the ratio is of the medians. On a shared machine the load
# drifts from one measurement to the next, and measuring one size after the
# other measured that drift.
#
#   bench/service/list-bench.sh [SERVICE-BINARY] [SECONDS]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
service_bin=${1:-$repo/build/bin/tessarine-service}
duration=${2:-5}
for tool in wrk python3 psql; do
    command -v "$tool" > /dev/null || {
        echo "list-bench: $tool is not installed" >&2
        exit 1
    }
done

owner=0123456789abcdef0123456789abcdef
work=$(mktemp -d)
pg=$work/pg
rounds=${LIST_ROUNDS:-3}
service_pid=""
service_pids=()
cleanup() {
    for pid in $service_pid "${service_pids[@]}"; do
        kill "$pid" 2> /dev/null && wait "$pid" || true
    done
    "$repo/tests/service/pg-server" stop "$pg" > /dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

slots="ouac obac raac reac ouaf obaf raaf reaf ouem obem raem reem oura obra rara rera ouso obso raso reso ousa obsa rasa resa oulo oblo ralo relo ougl obgl ragl regl"
columns="owner, idd, private_key, folder, ${slots// /, }, onde, saved_at"
values=$(for _ in $slots; do printf "'JEU', "; done)

# Starts the service on a database and waits for its port.
start_service() {
    "$service_bin" --listen 127.0.0.1 --port 0 --db "$1" > "$work/service.out" 2> "$work/service.log" &
    service_pid=$!
    for _ in $(seq 300); do
        grep -q '^listening on' "$work/service.out" && break
        sleep 0.1
    done
    port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/service.out")
    [[ -n $port ]] || {
        echo "list-bench: the service did not start:" >&2
        cat "$work/service.log" >&2
        exit 1
    }
}

stop_service() {
    kill "$service_pid" && wait "$service_pid" || true
    service_pid=""
}

# N readings of one owner, in one statement; the counts follow by trigger.
fill_sqlite() {
    python3 - "$1" "$2" << PY
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("PRAGMA busy_timeout=10000")
db.execute("""WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
INSERT INTO readings ($columns)
SELECT '$owner', 'bench-' || i, lower(hex(randomblob(16))), 'fr', $values i % 360, 1700000000 + i
FROM n""", (int(sys.argv[2]),))
db.commit()
PY
}

# The count trigger is left out of the bulk insert: a million updates of one
# owner's count in one transaction would each have to walk past the row
# versions of the others. The count is set once instead.
fill_postgres() {
    psql -q -v ON_ERROR_STOP=1 "$1" > /dev/null << SQL
BEGIN;
ALTER TABLE readings DISABLE TRIGGER readings_added;
INSERT INTO readings ($columns)
    SELECT '$owner', 'bench-' || i, md5(i::text || random()::text), 'fr', $values
           i % 360, 1700000000 + i
    FROM generate_series(1, $2) AS i;
ALTER TABLE readings ENABLE TRIGGER readings_added;
INSERT INTO owner_counts VALUES ('$owner', $2);
COMMIT;
SQL
    # What autovacuum would do soon after such a load anyway; left to it,
    # it runs during the measurement and takes a core from the service,
    # and until then every read checks the new rows' visibility afresh.
    psql -q -v ON_ERROR_STOP=1 "$1" -c "VACUUM (ANALYZE) readings" > /dev/null
}

# Prints "requests-per-second p99-ms" for one page.
measure() {
    cat > "$work/list.lua" << LUA
wrk.headers["Cookie"] = "tessarine_owner=$owner"
done = function(summary, latency, requests)
    io.write(string.format("%.0f %.2f\n", summary.requests / summary.duration * 1e6,
                           latency:percentile(99.0) / 1000))
end
LUA
    wrk -t2 -c16 -d"${duration}s" --latency -s "$work/list.lua" "http://127.0.0.1:$1$2" |
        tail -n 1
}

# Fills a database with N readings and leaves a service serving it; its
# port goes to ports[STORE-N].
declare -A ports
prepare_store() { # STORE N LOCATION
    local store=$1 n=$2 location=$3
    start_service "$location"
    stop_service # the schema is made
    if [[ $store == sqlite ]]; then fill_sqlite "$location" "$n"; else fill_postgres "$location" "$n"; fi
    start_service "$location"
    service_pids+=("$service_pid")
    service_pid=""
    local lead
    lead=$(curl -sf -H "Cookie: tessarine_owner=$owner" "http://127.0.0.1:$port/vorelane/reponse/fr/orbex.php" |
        sed -n 's/.*<p class="lead">\([0-9]*\) .*/\1/p')
    [[ $lead == "$n" ]] || {
        echo "list-bench: the list counts '$lead' readings, not $n" >&2
        exit 1
    }
    ports[$store-$n]=$port
}

declare -A rps p99
uri=$("$repo/tests/service/pg-server" start "$pg" | tail -n 1)
for store in sqlite postgres; do
    for n in 10000 1000000; do
        if [[ $store == sqlite ]]; then
            prepare_store sqlite "$n" "$work/list-$n.db"
        else
            psql -q "$uri" -c "CREATE DATABASE list_$n" > /dev/null
            prepare_store postgres "$n" "${uri%/*}/list_$n"
        fi
    done
    order="10000 1000000"
    for _ in $(seq "$rounds"); do
        for page in first last; do
            target=/vorelane/reponse/fr/orbex.php
            [[ $page == last ]] && target+="?after=0"
            # Each size goes first as often as the other.
            order=$(echo "$order" | awk '{print $2, $1}')
            for n in $order; do
                read -r r p < <(measure "${ports[$store-$n]}" "$target")
                rps[$store-$n-$page]+="$r "
                p99[$store-$n-$page]+="$p "
            done
        done
    done
    for pid in "${service_pids[@]}"; do
        kill "$pid" && wait "$pid" || true
    done
    service_pids=()
done

echo "wrk: 2 threads, 16 connections, ${duration}s per page, medians of $rounds rounds in alternation; $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %-6s %12s %12s %7s %12s %12s %7s\n' storage page "rps 10k" "rps 1M" ratio \
    "p99 10k" "p99 1M" ratio
for store in sqlite postgres; do
    for page in first last; do
        a=${rps[$store-10000-$page]} b=${rps[$store-1000000-$page]}
        c=${p99[$store-10000-$page]} d=${p99[$store-1000000-$page]}
        python3 - "$store" "$page" "$a" "$b" "$c" "$d" << 'PY'
import statistics, sys
store, page = sys.argv[1], sys.argv[2]
a, b, c, d = (statistics.median(float(x) for x in v.split()) for v in sys.argv[3:7])
# Time per request at 1,000,000 readings against at 10,000: at most 1.5.
ratio = a / b if b else float("inf")
p99 = d / c if c else float("inf")
mark = "ok" if ratio <= 1.5 else "over the goal of 1.5"
print(f"{store:<10} {page:<6} {a:12.0f} {b:12.0f} {ratio:7.2f} {c:10.2f}ms {d:10.2f}ms {p99:7.2f}  {mark}")
PY
    done
done
