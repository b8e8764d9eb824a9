#!/usr/bin/env bash
# Installs the built program for every account of the machine, run as root in the folder it was built
# in: /usr/local/bin/pelonar (root's, 0755), which every clerk starts by its name. The program is
# built first when it is not there yet (as scripts/run.sh builds it). Nothing of a clerk's (the
# engine configuration, the year's data) is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/install.sh: run it as root (sudo bash scripts/install.sh)" >&2
  exit 1
fi
if [ ! -x build/src/app/pelonar ]; then
  scripts/setup.sh
  scripts/build.sh --target pelonar
fi
install -o root -g root -m 0755 build/src/app/pelonar /usr/local/bin/pelonar
echo "/usr/local/bin/pelonar"
