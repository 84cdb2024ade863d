#!/usr/bin/env bash
# Runs the Tessarine app with a service behind it: starts tessarine-service
# when nothing answers at the service address, and stops the service it
# started (only that one) when the app quits.
#
#   service/run-app-with-service.sh path/to/app path/to/tessarine-service [app args...]
#
# TESSARINE_SERVICE_URL picks the address (default http://127.0.0.1:8411);
# only a loopback http address can be started here.
set -euo pipefail

app="${1:?usage: run-app-with-service.sh APP SERVICE [ARGS...]}"
service_bin="${2:?usage: run-app-with-service.sh APP SERVICE [ARGS...]}"
shift 2

url="${TESSARINE_SERVICE_URL:-http://127.0.0.1:8411}"
scheme="${url%%://*}"
hostport="${url#*://}"
hostport="${hostport%%/*}"
host="${hostport%%:*}"
port="${hostport##*:}"
if [[ "$port" == "$hostport" ]]; then
    port=80
    [[ "$scheme" == https ]] && port=443
fi

answers() {
    (exec 3<> "/dev/tcp/$host/$port") 2> /dev/null
}

started_pid=""
if ! answers; then
    # The service speaks plain HTTP, so only a loopback http address is one
    # it can be started at.
    case "$scheme://$host" in
    http://127.*|http://localhost) ;;
    *) echo "run-app-with-service: nothing answers at $url, and it is not a local http address" >&2; exit 1 ;;
    esac
    "$service_bin" --listen "$host" --port "$port" > /dev/null \
        2>> "${TMPDIR:-/tmp}/tessarine-service.log" &
    started_pid=$!
    for _ in $(seq 50); do
        answers && break
        kill -0 "$started_pid" 2> /dev/null || { echo "run-app-with-service: the service did not start" >&2; exit 1; }
        sleep 0.1
    done
fi

stop_started() {
    if [[ -n "$started_pid" ]]; then
        kill -TERM "$started_pid" 2> /dev/null || true
        wait "$started_pid" 2> /dev/null || true
    fi
}
trap stop_started EXIT

TESSARINE_SERVICE_URL="$url" "$app" "$@"
