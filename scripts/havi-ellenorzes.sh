#!/usr/bin/env bash
# Runs the month's generated check (tests/payroll/generalt/HaviEllenorzes_test.cpp) as many times as
# asked, in batches of 100 runs, each batch with a seed of its own, and keeps a progress line. The first
# failure stops it: RapidCheck's shortest run of steps is printed with the batch's seed, and
#   RC_PARAMS="max_success=100 seed=SEED" build/tests/payroll/generalt/payroll_generated_tests \
#     --gtest_filter='HaviEllenorzes.TheMonth*'
# repeats it. CI runs fixed seeds of its own (tests/payroll/generalt/CMakeLists.txt).
#
#   scripts/havi-ellenorzes.sh [RUNS [SEED]]     RUNS 10000 by default, SEED a random one
#
# The program is built in ./build (or $PELONAR_BUILD_DIR) first.
set -euo pipefail
cd "$(dirname "$0")/.."
futasok="${1:-10000}"
mag="${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
adag=100
build="${PELONAR_BUILD_DIR:-build}"
cmake --build "$build" --target payroll_generated_tests >/dev/null
program="$build/tests/payroll/generalt/payroll_generated_tests"
szuro='--gtest_filter=HaviEllenorzes.TheMonth*'
mappa="$(mktemp -d)"
trap 'rm -rf "$mappa"' EXIT

kesz=0
adagok=0
kezdet=$SECONDS
while [ "$kesz" -lt "$futasok" ]; do
  db=$((futasok - kesz < adag ? futasok - kesz : adag))
  seed=$((mag + adagok))
  if ! kimenet="$(RC_PARAMS="max_success=$db seed=$seed" PELONAR_MINTACEG_MAPPA="$mappa" "$program" "$szuro" 2>&1)"; then
    printf '\n'
    printf '%s\n' "$kimenet" | sed -n '/Using configuration/,/^\[  FAILED  \]/p'
    echo "Hiba a(z) $((kesz + 1)). és $((kesz + db)). futás között; ismétlés:"
    echo "  RC_PARAMS=\"max_success=$db seed=$seed\" $program '$szuro'"
    exit 1
  fi
  kesz=$((kesz + db))
  adagok=$((adagok + 1))
  printf '\r%d / %d futás rendben (kezdő mag %s, %d s)' "$kesz" "$futasok" "$mag" "$((SECONDS - kezdet))"
done
printf '\n'
