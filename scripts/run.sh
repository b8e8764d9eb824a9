#!/usr/bin/env bash
# Sets up, builds and starts Pelonar on its default base folder (~/Pelonar); the year's data
# directory is created there on first start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/src/app/pelonar "$@"
