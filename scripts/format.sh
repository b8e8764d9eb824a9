#!/usr/bin/env bash
# Formats the C++ sources of the tree with the committed .clang-format (clang-format 14, installed by
# scripts/setup.sh). With --check it changes nothing and fails, listing the files, when one is not
# formatted (what .ci/run runs). The files go to clang-format in batches, one process per core, not
# one process per file.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (bash scripts/setup.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--check" ]; then
  # Each file clang-format would change is reported as "<file>:<line>:<col>: error: ...".
  mapfile -t bad < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror 2>&1 >/dev/null |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  if [ "${#bad[@]}" -gt 0 ]; then
    echo "Not formatted with .clang-format (run: bash scripts/format.sh):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files formatted"
else
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 40 clang-format -i
fi
