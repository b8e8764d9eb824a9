#!/usr/bin/env bash
# Configures and builds into ./build (Ninja). "--target NAME" builds only that target and what it
# needs (scripts/run.sh builds the program alone); other arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
configure=()
target=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) target=(--target "$2"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done
cmake -S . -B build -G Ninja "${configure[@]}" >/dev/null
cmake --build build -j "$(nproc)" "${target[@]}"
