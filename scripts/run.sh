#!/usr/bin/env bash
# Sets up, builds and starts Pelonar on its default base folder (~/Pelonar); the year's data
# directory is created there on first start. Only the program is built here: the test programs are
# built by scripts/test.sh. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --target pelonar
exec build/src/app/pelonar "$@"
