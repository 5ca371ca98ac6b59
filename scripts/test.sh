#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and runs every test: the unit and widget suite; the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report stops the test that
# made it; and, when clang is there, every fuzz target for a minute on its seed corpus.
# The benchmarks are built too, so they keep building, but not run. Exits non-zero when
# anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FARFELUME_TEST_BUILD_DIR:-$root/build-tests}
fuzz_seconds=${FARFELUME_FUZZ_SECONDS:-60}
jobs=$(nproc)
bash "$root/scripts/setup.sh"
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
export QT_QPA_PLATFORM=offscreen

echo "== Unit and widget tests"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFARFELUME_WERROR=$werror \
  -DFARFELUME_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs") | tee "$build/ctest.log"

echo "== Unit and widget tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFARFELUME_WERROR=$werror \
  -DFARFELUME_SANITIZE=ON >/dev/null
cmake --build "$build-sanitize" --parallel "$jobs"
(cd "$build-sanitize" &&
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure --parallel "$jobs") | tee "$build-sanitize/ctest.log"

# Both runs stop the script on a failure, so every test counted here passed.
ran() { grep -o 'tests failed out of [0-9]*' "$1/ctest.log" | grep -o '[0-9]*$'; }
passed=$(($(ran "$build") + $(ran "$build-sanitize")))

echo "== Fuzz targets, ${fuzz_seconds} s each"
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: the fuzz targets are skipped"
  echo "all: $passed passed, 0 failed"
  exit 0
fi
fuzz=$build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFARFELUME_WERROR=$werror -DFARFELUME_FUZZ=ON >/dev/null
cmake --build "$fuzz" --parallel "$jobs"

# New inputs go to the build folder; the seeds in the repository are only read.
run_fuzzer() {
  local name=$1
  mkdir -p "$fuzz/found/$name"
  if "$fuzz/fuzz/fuzz_$name" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$fuzz/failed-$name-" "$fuzz/found/$name" "$root/fuzz/corpus/$name" \
       >"$fuzz/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -o 'Done [0-9]* runs.*' "$fuzz/$name.log")"
  else
    echo "fuzz_$name FAILED; the input is kept as $fuzz/failed-$name-*:"
    tail -n 40 "$fuzz/$name.log"
    return 1
  fi
}

targets=()
for target in "$fuzz"/fuzz/fuzz_*; do
  [[ -x $target && ! -d $target ]] && targets+=("$(basename "$target" | sed 's/^fuzz_//')")
done
failed=0
for ((i = 0; i < ${#targets[@]}; i += jobs)); do
  pids=()
  for name in "${targets[@]:i:jobs}"; do
    run_fuzzer "$name" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
done
if ((failed)); then
  echo "all: $passed passed, fuzzing failed"
  exit 1
fi
echo "all: $((passed + ${#targets[@]})) passed, 0 failed"
