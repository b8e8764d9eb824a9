#!/usr/bin/env bash
# Builds the plain libraries and their test programs under AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-asan and runs those tests there: a use after free, an
# overrun, a leak or undefined behaviour in the engine, the calculation, the totallings, the
# documents' fills or the file writers fails the run. Extra arguments go to cmake's configure step.
# Leaks of third-party libraries that are not ours to fix are listed in scripts/lsan.supp.
#
# Only the plain code (the test programs that link no Qt, CTest label "plain", built by the target
# pel_plain_tests) is covered: that is where a slip corrupts money or a file, and building the window
# layers a second time with the sanitizers doubled CI's time on a two-core machine
# (docs/PERFORMANCE.md). scripts/test.sh runs this for the plain tests and the windows' tests in the
# ordinary build. The test programs' own sources are instrumented for AddressSanitizer alone: the
# undefined-behaviour checks are for the libraries they test, and over the tests' code they cost a
# third of this build. gcc 12 reports std::function's own storage as maybe uninitialized in two test
# sources under AddressSanitizer (a false report of its own headers): not over the tests' code.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=${root}/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# -O1 keeps the run quick enough; line tables (-g1) give every report its files and lines. Without
# precompiled headers here, every plain source must include what it uses: a missing include that the
# main build's precompiled headers hide fails this build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELONAR_PCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DPELONAR_TEST_COMPILE_OPTIONS="-fno-sanitize=undefined;-Wno-maybe-uninitialized" "$@" >/dev/null
cmake --build build-asan -j "$(nproc)" --target pel_plain_tests
mappa="$(mktemp -d)"
trap 'rm -rf "$mappa"' EXIT
PELONAR_MINTACEG_MAPPA="$mappa" ctest --test-dir build-asan -L plain --output-on-failure -j "$(nproc)" --timeout 900
