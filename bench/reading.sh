#!/usr/bin/env bash
# Starts the reference service on a free loopback port, then times a
# completed draw to its reading page against a bare web view, alternating
# fresh processes.
#
#   bench/reading.sh BIN-FOLDER     (READING_RUNS=N, default 7 runs of each)
#
# BIN-FOLDER holds tessarine-service, bench_reading and the web engine
# module of a Release build: build-bench/bin after bench/run.
set -euo pipefail
bin=${1:?usage: bench/reading.sh BIN-FOLDER (for example build-bench/bin)}
for program in tessarine-service bench_reading; do
    [ -x "$bin/$program" ] || { echo "reading.sh: no $program in $bin" >&2; exit 1; }
done
runs=${READING_RUNS:-7}
db=$(mktemp -d)
"$bin/tessarine-service" --listen 127.0.0.1 --port 0 --db "$db/bench.db" >"$db/out" 2>/dev/null &
service=$!
trap 'kill $service 2>/dev/null; wait 2>/dev/null; rm -rf "$db"' EXIT
for _ in $(seq 100); do grep -q listening "$db/out" && break; sleep 0.05; done
base="http://$(sed -n 's/^listening on //p' "$db/out")"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
app=() warm=() bare=()
for _ in $(seq "$runs"); do
    app+=("$("$bin/bench_reading" app "$base" 2>/dev/null)")
    warm+=("$("$bin/bench_reading" warm "$base" 2>/dev/null)")
    bare+=("$("$bin/bench_reading" bare "$base" 2>/dev/null)")
done
a=$(printf '%s\n' "${app[@]}" | median)
w=$(printf '%s\n' "${warm[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
again=$("$bin/bench_reading" again "$base" 2>/dev/null)
printf 'reading page, completed draw  %8.1f ms\n' "$a"
printf 'reading page, bare web view   %8.1f ms\n' "$b"
printf 'reading ratio %.2f (goal <= 1.2 cold)\n' "$(echo "$a / $b" | bc -l)"
printf 'completed draw to its reading page loaded, engine warmed  %8.1f ms\n' "$w"
printf 'warmed reading ratio %.2f (goal <= 0.3)\n' "$(echo "$w / $b" | bc -l)"
printf 'shown again and reloaded      %8.1f ms (goal < 50)\n' "$again"
