#!/usr/bin/env bash
# How long the window takes to come up: from starting a program until its main window is mapped
# on a private Xvfb display, the median of several starts, for each program named. Each program
# is started with a fresh user (no settings file) and killed once its window shows. The first
# program is the reference that the others' medians are divided by.
#
#   bench/window_startup.sh [program ...]
#
# By default the reference is an empty Qt Widgets window of the main window's size
# (build/release/bench/dudedur_empty_window), then build/release/src/dudedur-window.
#
# Environment: DUDEDUR_RUNS (starts per program, default 15), DUDEDUR_SAMPLES (when set, every
# sample on stderr). Needs Xvfb and xev (scripts/bootstrap.sh installs xvfb and x11-utils).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${DUDEDUR_RUNS:-15}
programs=("$@")
[ ${#programs[@]} -gt 0 ] ||
    programs=("$repo/build/release/bench/dudedur_empty_window" "$repo/build/release/src/dudedur-window")

for tool in Xvfb xev stdbuf; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: install xvfb and x11-utils" >&2; exit 1; }
done

work=$(mktemp -d)
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill ${XEV_PID:-} $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM

# Every window mapped on the display, as xev reports it, read without polling.
coproc XEV { exec stdbuf -oL xev -root -event substructure; }

# Milliseconds from the start of "$@" until the X server maps its window.
time_one_start() {
    rm -rf "$work/home" && mkdir -p "$work/home"
    local begin=${EPOCHREALTIME/./} line
    HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DOCUMENTS_DIR=$work/home/docs \
        "$@" >/dev/null 2>"$work/stderr" &
    local pid=$!
    while :; do
        if ! read -r -t 20 -u "${XEV[0]}" line; then
            echo "$* showed no window:" >&2
            cat "$work/stderr" >&2
            return 1
        fi
        [[ $line == MapNotify* ]] && break
    done
    local end=${EPOCHREALTIME/./}
    kill "$pid" && wait "$pid" 2>/dev/null || true
    echo $(((end - begin) / 1000))
}

# The programs take turns, so that a change in the machine's load falls on all of them alike.
for program in "${programs[@]}"; do time_one_start "$program" >/dev/null; done  # warm the caches
declare -A samples
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        samples[$program]+="$(time_one_start "$program") "
    done
done

echo "| program | median start to window (ms) | min | max | to the first |"
echo "|---|---|---|---|---|"
reference=
for program in "${programs[@]}"; do
    [ -z "${DUDEDUR_SAMPLES:-}" ] || echo "$program: ${samples[$program]}" >&2
    sorted=$(tr ' ' '\n' <<<"${samples[$program]}" | sed '/^$/d' | sort -n)
    median=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted")
    [ -n "$reference" ] || reference=$median
    ratio=$(awk -v m="$median" -v r="$reference" 'BEGIN { printf "%.2f", (r > 0 ? m / r : 0) }')
    echo "| \`$program\` | $median | $(head -1 <<<"$sorted") | $(tail -1 <<<"$sorted") | $ratio |"
done
