#!/usr/bin/env bash
# Configures and builds into ./build (Ninja). "--target NAME" (given once or more) builds only those
# targets and what they need (scripts/run.sh builds the program alone); other arguments go to cmake's
# configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
configure=()
target=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) target+=("$2"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done
cmake -S . -B build -G Ninja "${configure[@]}" >/dev/null
if [ ${#target[@]} -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target "${target[@]}"
else
  cmake --build build -j "$(nproc)"
fi
