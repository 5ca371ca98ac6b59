#!/usr/bin/env bash
# Start-up of the whole program against the floor: each run goes from exec until the
# start screen's first paint has happened, under the offscreen platform.
#   program     bench_startup: the program's own main() (startup_program.cpp)
#   floor       bench_baseline: one 800 x 600 window with one 800 x 600 picture
#   floor+text  bench_baseline_text: the same and one line of text, for what the font
#               machinery alone costs
# The three run in turns, RUNS times each after one warm-up run each. Each program writes
# when its first paint is done and how much processor time (user and system) it has used
# by then; the script takes the time from just before exec. It prints the medians of that
# wall time, of the processor time (which other work on a shared machine disturbs less)
# and of the peak resident memory (from /usr/bin/time -v), and whether the goals hold:
# at most 1.3 times the floor's wall time, at most 15 MB more memory.
#
#   bench/startup.sh [RUNS] [BUILD_DIR]      (defaults: 30, build)
#
# BUILD_DIR must have been configured with -DFARFELUME_BUILD_BENCH=ON and built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-30}
build=${2:-$root/build}
bin=$build/bin
programs=(bench_startup bench_baseline bench_baseline_text)
for program in "${programs[@]}"; do
  [[ -x $bin/$program ]] || { echo "missing $bin/$program: build with -DFARFELUME_BUILD_BENCH=ON" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: wall time from exec to the first paint, peak resident memory in kilobytes,
# processor time until the first paint, in microseconds. /usr/bin/time starts the program
# for both alike.
measure() {
  local program=$1 start
  start=${EPOCHREALTIME/./}
  /usr/bin/time -v -o "$scratch/time" "$bin/$program" >/dev/null 2>"$scratch/stderr"
  echo "$(($(awk '/^first paint at:/ {print $4}' "$scratch/stderr") - start))" \
    "$(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/time")" \
    "$(awk '/^processor time:/ {print $3}' "$scratch/stderr")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

for program in "${programs[@]}"; do measure "$program" >/dev/null; done
for ((i = 0; i < runs; ++i)); do
  for program in "${programs[@]}"; do measure "$program" >>"$scratch/$program"; done
done

figures=()
for program in "${programs[@]}"; do
  for column in 1 2 3; do figures+=("$(cut -d' ' -f$column "$scratch/$program" | median)"); done
done

awk -v runs="$runs" -v f="${figures[*]}" 'BEGIN {
  split(f, v, " ")
  split("program floor floor+text", name, " ")
  printf "runs each: %d (medians)\n", runs
  printf "%-11s %10s %15s %14s\n", "", "wall (ms)", "processor (ms)", "peak RSS (MB)"
  for (i = 0; i < 3; ++i)
    printf "%-11s %10.1f %15.1f %14.1f\n", name[i + 1], v[3 * i + 1] / 1000, v[3 * i + 3] / 1000, v[3 * i + 2] / 1024
  ratio = v[1] / v[4]; extra = (v[2] - v[5]) / 1024
  printf "wall time ratio to the floor %.2f (goal <= 1.30): %s\n", ratio, ratio <= 1.3 ? "met" : "MISSED"
  printf "extra memory over the floor %.1f MB (goal <= 15): %s\n", extra, extra <= 15 ? "met" : "MISSED"
  printf "processor time ratio to the floor %.2f, to the floor+text %.2f\n", v[3] / v[6], v[3] / v[9]
  printf "wall time ratio to the floor+text %.2f\n", v[1] / v[7]
}'
