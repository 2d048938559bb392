#!/usr/bin/env bash
# `dudedur serve` under load: wrk at 16 connections for 10 s against loopback on the default sheet
# (POST /arkusz.pdf of "[Form]"), the heaviest sheet and a page picture, beside `generate` of the
# same sheets in the same run; then the server's resident memory before and after 10,000 more
# default sheets. Prints a Markdown table for docs/performance.md.
#
#   bench/serve_load.sh [build folder]    (default: build/release of this checkout)
#
# Environment: DUDEDUR_CONNECTIONS (default 16), DUDEDUR_SECONDS (default 10), DUDEDUR_REQUESTS
# (the least requests of the memory run, default 10000). Needs wrk and hyperfine (scripts/bootstrap.sh).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build/release}")
program=$build/src/dudedur
connections=${DUDEDUR_CONNECTIONS:-16}
seconds=${DUDEDUR_SECONDS:-10}
requests=${DUDEDUR_REQUESTS:-10000}

for tool in wrk hyperfine curl; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/bootstrap.sh" >&2; exit 1; }
done
[ -x "$program" ] || { echo "$program is missing: build $build first" >&2; exit 1; }

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DOCUMENTS_DIR=$work/documents
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DOCUMENTS_DIR"

printf '[Form]\n' >"$work/default.ini"
# The heaviest sheet: every operation, three arguments with brackets, ranges of 100, 18 exercises
# in each of 10 sets, two sets a page, the missing argument.
cat >"$work/heaviest.ini" <<'EOF'
[Form]
CBDodawanie=1
CBOdejmowanie=1
CBMnozenie=1
CBDzielenie=1
AdvOfficeCheckBoxTrzSkladniki=1
AdvOfficeCheckBoxNawiasy=1
AdvOfficeCheckBoxNiewiadoma=1
ComboZakresDodawanie=6
ComboZakresOdejmowanie=4
AdvComboBoxLiczbaZadan=2
AdvComboBoxLiczbaZestawow=6
AdvComboBoxLiczbaNaStronie=1
EOF

# A wrk script that POSTs a sheet file and stops at any answer but 200.
cat >"$work/post.lua" <<'EOF'
local file = io.open(os.getenv("SHEET_FILE"), "rb")
wrk.method = "POST"
wrk.body = file:read("*a")
file:close()
wrk.headers["Content-Type"] = "text/plain; charset=utf-8"
function response(status)
    if status ~= 200 then error("status " .. status) end
end
EOF

"$program" serve --port 0 >"$work/address" 2>/dev/null &
server=$!
for _ in $(seq 50); do [ -s "$work/address" ] && break; sleep 0.1; done
url=$(head -1 "$work/address")
url=${url%/}
rss() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$server/status"; }

code=$(curl -s -D - -o /dev/null --data-binary @"$work/default.ini" "$url/arkusz.pdf?seed=1" |
    tr -d '\r' | sed -n 's/^X-Kod-Arkusza: //Ip')

# wrk's figures: requests a second, p50 and p99 in ms.
load() {
    local out
    out=$(SHEET_FILE=${2:-} wrk -t2 -c"$connections" -d"${seconds}s" --latency ${2:+-s "$work/post.lua"} "$1")
    local rate p50 p99
    rate=$(awk '/^Requests\/sec:/ { printf "%.0f", $2 }' <<<"$out")
    p50=$(awk '$1 == "50%" { print $2 }' <<<"$out")
    p99=$(awk '$1 == "99%" { print $2 }' <<<"$out")
    echo "$rate|$(to_ms "$p50")|$(to_ms "$p99")"
}
to_ms() {
    awk -v t="$1" 'BEGIN {
        if (t ~ /us$/) v = t / 1000; else if (t ~ /ms$/) v = t + 0; else if (t ~ /s$/) v = t * 1000;
        printf "%.1f", v }'
}
# `generate` of the same sheet as a whole process, median of hyperfine's runs, in ms.
generate_ms() {
    hyperfine -N -w 3 -r 20 --export-json "$work/h.json" \
        "$program generate --plan $1 --seed 1 -o $work/out.pdf" >/dev/null
    python3 -c 'import json,sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' "$work/h.json"
}

# Warm-up: fonts and the first sheets.
SHEET_FILE=$work/default.ini wrk -t1 -c2 -d2s -s "$work/post.lua" "$url/arkusz.pdf" >/dev/null

echo "| load ($connections connections, ${seconds} s) | answers/s | p50 | p99 | \`generate\` of the same |"
echo "|---|---|---|---|---|"
IFS='|' read -r rate p50 p99 < <(load "$url/arkusz.pdf" "$work/default.ini")
echo "| default sheet (POST /arkusz.pdf) | $rate | $p50 ms | $p99 ms | $(generate_ms "$work/default.ini") ms |"
IFS='|' read -r rate p50 p99 < <(load "$url/arkusz.pdf" "$work/heaviest.ini")
echo "| heaviest sheet (POST /arkusz.pdf) | $rate | $p50 ms | $p99 ms | $(generate_ms "$work/heaviest.ini") ms |"
IFS='|' read -r rate p50 p99 < <(load "$url/kod/$code/1.png")
echo "| page picture (GET /kod/CODE/1.png) | $rate | $p50 ms | $p99 ms | |"

before=$(rss)
served=0
while [ "$served" -lt "$requests" ]; do
    n=$(SHEET_FILE=$work/default.ini wrk -t2 -c"$connections" -d"${seconds}s" -s "$work/post.lua" \
        "$url/arkusz.pdf" | awk '/ requests in / { print $1 }')
    served=$((served + n))
done
after=$(rss)
echo
echo "Server memory (VmRSS) before and after $served more default sheets: $before MiB → $after MiB."
