#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the whole program against the floor, measured twice: under the offscreen
# platform, from exec until the start screen's first paint has happened; and in a real X
# server (Xvfb), from exec until the start window is mapped (the moment the program learns
# that the server shows it), each run ending at the first paint as well.
#   program     bench_startup: the program's own main() (startup_program.cpp)
#   floor       bench_baseline: one 800 x 600 window with one 800 x 600 picture
#   floor+text  bench_baseline_text: the same and one line of text, for what the font
#               machinery alone costs
# Each round runs the three once offscreen and once in the X server, in turns, so that a
# change in the machine's load falls on all of them alike; RUNS rounds after one warm-up
# round. Each program writes when its window was first exposed, when its first paint is
# done and how much processor time (user and system) it has used by then; the script takes
# the time from just before exec. It prints the medians of that wall time, of the processor
# time (which other work on a shared machine disturbs less) and of the peak resident memory
# (from /usr/bin/time -v), and whether the goals hold: at most 1.15 times the wall time of
# the floor with text and at most 5 MB more memory, on each platform.
#
#   bench/startup.sh [RUNS] [BUILD_DIR] [OTHER_BUILD_DIR]      (defaults: 30, build)
#
# BUILD_DIR must have been configured with -DFARFELUME_BUILD_BENCH=ON and built. With
# OTHER_BUILD_DIR (another such build, of an older version say), its bench_startup runs in
# the same rounds as a fourth program, "other", so that both versions are measured under the
# same conditions. The X server part needs Xvfb; without it only the offscreen figures are
# given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-30}
build=${2:-$root/build}
names=(program floor floor+text)
paths=("$build/bin/bench_startup" "$build/bin/bench_baseline" "$build/bin/bench_baseline_text")
if [[ -n ${3:-} ]]; then
  names+=(other)
  paths+=("$3/bin/bench_startup")
fi
for path in "${paths[@]}"; do
  [[ -x $path ]] || { echo "missing $path: build with -DFARFELUME_BUILD_BENCH=ON" >&2; exit 1; }
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
scratch=$(mktemp -d)
server=
cleanup() {
  [[ -z $server ]] || kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A private X server, which keeps its state between clients (-noreset) as a desktop's does.
platforms=(offscreen)
if command -v Xvfb >/dev/null; then
  exec 3>"$scratch/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
  server=$!
  exec 3>&-
  for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
  if [[ -s $scratch/display ]]; then
    display=":$(head -n1 "$scratch/display")"
    platforms+=(xcb)
  else
    echo "Xvfb did not start; offscreen figures only" >&2
  fi
fi

# One run: wall time from exec to the first paint (offscreen) or to the window's first
# exposure (xcb), peak resident memory in kilobytes, processor time until the first paint in
# microseconds. /usr/bin/time starts the program for all alike.
measure() {
  local path=$1 platform=$2 start end
  local -a environment=(QT_QPA_PLATFORM="$platform")
  [[ $platform == xcb ]] && environment+=(DISPLAY="$display")
  start=${EPOCHREALTIME/./}
  env "${environment[@]}" /usr/bin/time -v -o "$scratch/time" "$path" >/dev/null 2>"$scratch/stderr"
  if [[ $platform == xcb ]]; then
    end=$(awk '/^exposed at:/ {print $3}' "$scratch/stderr")
  else
    end=$(awk '/^first paint at:/ {print $4}' "$scratch/stderr")
  fi
  [[ $end =~ ^[1-9][0-9]*$ ]] || { echo "$path ($platform) gave no time:" >&2; cat "$scratch/stderr" >&2; exit 1; }
  echo "$((end - start))" \
    "$(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/time")" \
    "$(awk '/^processor time:/ {print $3}' "$scratch/stderr")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

for platform in "${platforms[@]}"; do
  for path in "${paths[@]}"; do measure "$path" "$platform" >/dev/null; done
done
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for ((i = 0; i < runs; ++i)); do
  for platform in "${platforms[@]}"; do
    for p in "${!paths[@]}"; do measure "${paths[p]}" "$platform" >>"$scratch/$p.$platform"; done
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "runs each: $runs (medians); load average before: $load_before, after: $load_after"
for platform in "${platforms[@]}"; do
  figures=()
  for p in "${!paths[@]}"; do
    for column in 1 2 3; do figures+=("$(cut -d' ' -f$column "$scratch/$p.$platform" | median)"); done
  done
  awk -v f="${figures[*]}" -v names="${names[*]}" -v platform="$platform" 'BEGIN {
    split(f, v, " ")
    count = split(names, name, " ")
    end = platform == "xcb" ? "exec to window mapped" : "exec to first paint"
    printf "\n%s (%s)\n", platform == "xcb" ? "Xvfb" : "offscreen", end
    printf "%-11s %10s %15s %14s\n", "", "wall (ms)", "processor (ms)", "peak RSS (MB)"
    for (i = 0; i < count; ++i)
      printf "%-11s %10.1f %15.1f %14.1f\n", name[i + 1], v[3 * i + 1] / 1000, v[3 * i + 3] / 1000, v[3 * i + 2] / 1024
    ratio = v[1] / v[7]; extra = (v[2] - v[8]) / 1024
    printf "wall time ratio to the floor+text %.2f (goal <= 1.15): %s\n", ratio, ratio <= 1.15 ? "met" : "MISSED"
    printf "extra memory over the floor+text %.1f MB (goal <= 5): %s\n", extra, extra <= 5 ? "met" : "MISSED"
    printf "processor time ratio to the floor+text %.2f, to the floor %.2f\n", v[3] / v[9], v[3] / v[6]
    printf "wall time ratio to the floor %.2f, extra memory over the floor %.1f MB\n", v[1] / v[4], (v[2] - v[5]) / 1024
    if (count == 4)
      printf "other: wall time ratio to the floor+text %.2f, extra memory over it %.1f MB\n", v[10] / v[7], (v[11] - v[8]) / 1024
  }'
done
