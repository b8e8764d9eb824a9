#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build, run and test Pelonar.
# apt-get only; safe to run again: when every package is there already it does nothing (no
# package list update, no root rights needed), so that starting the program stays quick.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config git clang-format lld
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libqt6opengl6-dev libgl-dev qt6-qpa-plugins
  qt6-translations-l10n
  libsqlite3-dev zlib1g-dev libjpeg62-turbo-dev libzip-dev libpugixml-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
  qpdf poppler-utils xvfb xauth libxml2-utils hunspell hunspell-hu
  fonts-dejavu-core fonts-liberation2
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
