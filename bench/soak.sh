#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The soak of the start screen (see soak.cpp): first on its own, printing the heap in use
# and the resident memory at each tenth of the run, then under heaptrack (or valgrind's
# massif when heaptrack is missing) for the peak heap and what is never freed.
#
#   bench/soak.sh [ROUNDS] [BUILD_DIR]      (defaults: 100000, build)
#
# BUILD_DIR must have been configured with -DFARFELUME_BUILD_BENCH=ON and built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-100000}
build=${2:-$root/build}
soak=$build/bench/bench_soak
[[ -x $soak ]] || { echo "missing $soak: build with -DFARFELUME_BUILD_BENCH=ON" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== $rounds rounds on their own"
start=${EPOCHREALTIME/./}
"$soak" "$rounds"
echo "wall time: $(( (${EPOCHREALTIME/./} - start) / 1000 )) ms"

if command -v heaptrack >/dev/null && command -v heaptrack_print >/dev/null; then
  echo "== $rounds rounds under heaptrack"
  heaptrack -o "$scratch/soak" "$soak" "$rounds" >"$scratch/run.log" 2>&1
  heaptrack_print "$(ls "$scratch"/soak*.{zst,gz} 2>/dev/null | head -n 1)" 2>/dev/null |
    grep -E '^(total runtime|calls to allocation functions|temporary memory allocations|peak heap memory consumption|peak RSS|total memory leaked)'
elif command -v valgrind >/dev/null; then
  echo "== $rounds rounds under valgrind massif"
  valgrind --tool=massif --massif-out-file="$scratch/massif.out" "$soak" "$rounds" >/dev/null 2>&1
  ms_print "$scratch/massif.out" | sed -n '1,40p'
else
  echo "neither heaptrack nor valgrind is installed: only the figures above"
fi
