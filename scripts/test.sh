#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite with CTest, every test once: the program and the
# windows' test programs (CTest label "windows") in the ordinary build of ./build, and the plain
# code's test programs (label "plain": the engine, the calculation, the totallings, the documents'
# fills, the file writers) under AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan
# (scripts/sanitize.sh), where a use after free, an overrun, a leak or undefined behaviour fails the
# test as well as a wrong figure. Building and running the plain tests in both folders doubled their
# share of CI's time on two cores (docs/PERFORMANCE.md); `cmake --build build --target
# pel_plain_tests` and `ctest --test-dir build -L plain` still run them in the ordinary build.
# The month's generated check (label "generated", tests/payroll/generalt) runs in ./build as well: its
# fixed seeds, one entry a core, started first beside the windows' tests; under the sanitizers it runs
# fewer runs of one seed among the plain tests.
# Every benchmark is built in ./build too and run once at its smallest size (scripts/benchmarks.sh):
# one that stops with an error fails the run. That run only asks whether each benchmark runs (its times
# mean nothing here), and its longest benchmark keeps one core for most of it: it runs beside the
# sanitizer build, which fills the other cores, and reports after the sanitizer tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DPELONAR_BUILD_BENCH=ON --target pelonar --target pel_windows_tests --target pel_benchmarks \
  --target pel_generated_tests
# The sample company of the tests is calculated once per test program for the run, not once per test
# (tests/support/MintaCeg.h).
mappa="$(mktemp -d)"
benchmarks="$(mktemp)"
trap 'rm -rf "$mappa" "$benchmarks"' EXIT
PELONAR_MINTACEG_MAPPA="$mappa" QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build -L 'windows|generated' --output-on-failure -j "$(nproc)" --timeout 300
scripts/benchmarks.sh >"$benchmarks" 2>&1 &
benchmark_pid=$!
sanitize_rc=0
scripts/sanitize.sh || sanitize_rc=$?
benchmark_rc=0
wait "$benchmark_pid" || benchmark_rc=$?
cat "$benchmarks"
[ "$sanitize_rc" -eq 0 ] && [ "$benchmark_rc" -eq 0 ]
