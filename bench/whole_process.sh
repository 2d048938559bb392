#!/usr/bin/env bash
# What a user pays: whole processes, start-up included, timed in one run next to the
# straightforward sweep of the rules (bench/reference_sweep_main.cpp) as a process of its own.
# Prints a Markdown table for the current figures of docs/performance.md: each command's median
# wall time (hyperfine), its ratio to the straightforward sweep's, and its peak resident memory
# (GNU time).
#
#   bench/whole_process.sh [build folder]    (default: build/release of this checkout)
#
# Environment: DUDEDUR_RUNS (timed runs per command, default 10), DUDEDUR_WARMUP (untimed runs
# before them, default 2), DUDEDUR_PROGRAM (the program to time, default <build>/src/dudedur),
# DUDEDUR_BENCH_OUT (a folder that keeps hyperfine's JSON and CSV; by default they go with the
# temporary folder). Needs hyperfine and GNU time (scripts/bootstrap.sh installs both).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build/release}")
program=$(realpath -m "${DUDEDUR_PROGRAM:-$build/src/dudedur}")
sweep=$build/bench/dudedur_reference_sweep
runs=${DUDEDUR_RUNS:-10}
warmup=${DUDEDUR_WARMUP:-2}

for tool in hyperfine /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/bootstrap.sh" >&2; exit 1; }
done
for executable in "$program" "$sweep"; do
    [ -x "$executable" ] || { echo "$executable is missing: build $build first" >&2; exit 1; }
done

# A fresh user: no settings file, no documents folder of the machine's user.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DOCUMENTS_DIR=$work/documents
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DOCUMENTS_DIR"
out=${DUDEDUR_BENCH_OUT:-$work}
mkdir -p "$out"
# A class of thirty pupils.
for n in $(seq 1 30); do echo "Uczeń $n"; done >"$work/klasa.txt"

heaviest="--add --sub --mul --div --three --brackets --add-range 100 --mul-range 100"
filters="--min-argument 11 --min-result 20 --tables 2,5,10"
commands=(
    "$sweep $heaviest"
    "$program catalogue $heaviest --tsv"
    "$sweep $heaviest $filters"
    "$program catalogue $heaviest $filters --tsv"
    "$program generate $heaviest --missing --problems 18 --sets 10 --per-page 2 --seed 1 -o $work/heaviest.pdf"
    "$program generate $heaviest --missing --problems 18 --sets 1 --pupils $work/klasa.txt --seed 1 -o $work/class.pdf"
    "$program generate --seed 1 -o $work/first-run.pdf"
    "$program --version"
)
labels=(
    "straightforward sweep (\`dudedur_reference_sweep\` H)"
    "\`dudedur catalogue\` H \`--tsv\`"
    "straightforward sweep H F"
    "\`dudedur catalogue\` H F \`--tsv\`"
    "\`dudedur generate\` H \`--missing --problems 18 --sets 10 --per-page 2\`"
    "\`dudedur generate\` H \`--missing --problems 18 --sets 1 --pupils\` (30 pupils)"
    "\`dudedur generate\` (first-run options)"
    "\`dudedur --version\`"
)
case "$work$program$sweep" in *[[:space:]]*) echo "a space in a path: $work, $program, $sweep" >&2; exit 1 ;; esac

# The straightforward sweep each row is compared with: the filtered one for the filtered catalogue.
bases=(0 0 2 2 0 0 0 0)

# Peak resident memory in KiB: the median of three runs.
peaks=()
for command in "${commands[@]}"; do
    read -r -a argv <<<"$command"
    samples=()
    for _ in 1 2 3; do
        samples+=("$(/usr/bin/time -f %M -o "$work/peak" "${argv[@]}" >/dev/null 2>&1 && cat "$work/peak")")
    done
    peaks+=("$(printf '%s\n' "${samples[@]}" | sort -n | sed -n 2p)")
done

# Wall times, without a shell in between; hyperfine's report goes to stderr.
hyperfine --shell=none --style basic --runs "$runs" --warmup "$warmup" \
    --export-json "$out/whole_process.json" --export-csv "$out/whole_process.csv" \
    "${commands[@]}" >&2

# The CSV's rows follow the commands' order: command,mean,stddev,median,... in seconds.
mapfile -t medians < <(tail -n +2 "$out/whole_process.csv" | awk -F, '{ print $4 }')

echo "| command | median wall time | ratio to the straightforward sweep (of the same filters) | peak memory |"
echo "|---|---|---|---|"
for i in "${!commands[@]}"; do
    awk -v label="${labels[$i]}" -v median="${medians[$i]}" -v base="${medians[${bases[$i]}]}" \
        -v peak="${peaks[$i]}" 'BEGIN {
            ms = median * 1000
            printf "| %s | %s ms | %.2g | %.1f MiB |\n", label, \
                (ms >= 100 ? sprintf("%.0f", ms) : sprintf("%.1f", ms)), median / base, peak / 1024
        }'
done
echo
echo "H: \`$heaviest\`; F: \`$filters\`; medians of $runs runs after $warmup warm-up runs (hyperfine $(hyperfine --version | cut -d' ' -f2)), peak memory the median of 3 runs (GNU time), on $(nproc) cores."
