#!/usr/bin/env bash
# Start-up of the whole program against the floor: each run goes from exec until the
# start screen's first paint has happened, under the offscreen platform. The two programs
# run in turns, RUNS times each after one warm-up run each; the script prints the median
# wall time and the median peak resident memory (from /usr/bin/time -v) of each, and
# whether the goals hold (at most 1.3 times the floor's time, at most 15 MB more memory).
#
#   bench/startup.sh [RUNS] [BUILD_DIR]      (defaults: 30, build)
#
# BUILD_DIR must have been configured with -DFARFELUME_BUILD_BENCH=ON and built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-30}
build=${2:-$root/build}
bin=$build/bin
for program in bench_startup bench_baseline; do
  [[ -x $bin/$program ]] || { echo "missing $bin/$program: build with -DFARFELUME_BUILD_BENCH=ON" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: wall time in microseconds (the shell's clock, as /usr/bin/time gives only
# hundredths of a second), then peak resident memory in kilobytes.
measure() {
  local program=$1 start end
  start=${EPOCHREALTIME/./}
  /usr/bin/time -v -o "$scratch/time" "$bin/$program" >/dev/null 2>&1
  end=${EPOCHREALTIME/./}
  echo "$((end - start)) $(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/time")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure bench_startup >/dev/null
measure bench_baseline >/dev/null
for ((i = 0; i < runs; ++i)); do
  measure bench_startup >>"$scratch/program"
  measure bench_baseline >>"$scratch/baseline"
done

program_us=$(cut -d' ' -f1 "$scratch/program" | median)
program_kb=$(cut -d' ' -f2 "$scratch/program" | median)
baseline_us=$(cut -d' ' -f1 "$scratch/baseline" | median)
baseline_kb=$(cut -d' ' -f2 "$scratch/baseline" | median)

awk -v runs="$runs" -v pu="$program_us" -v pk="$program_kb" -v bu="$baseline_us" -v bk="$baseline_kb" 'BEGIN {
  printf "runs each: %d (median)\n", runs
  printf "%-10s %10s %12s\n", "", "wall (ms)", "peak RSS (MB)"
  printf "%-10s %10.1f %12.1f\n", "program", pu / 1000, pk / 1024
  printf "%-10s %10.1f %12.1f\n", "baseline", bu / 1000, bk / 1024
  ratio = pu / bu; extra = (pk - bk) / 1024
  printf "time ratio %.2f (goal <= 1.30): %s\n", ratio, ratio <= 1.3 ? "met" : "MISSED"
  printf "extra memory %.1f MB (goal <= 15): %s\n", extra, extra <= 15 ? "met" : "MISSED"
}'
