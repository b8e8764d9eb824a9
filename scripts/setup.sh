#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build, run and test Pelonar.
# apt-get only; safe to run again.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake ninja-build pkg-config git clang-format \
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libqt6opengl6-dev libgl-dev qt6-qpa-plugins \
  libsqlite3-dev zlib1g-dev libjpeg62-turbo-dev libzip-dev libpugixml-dev libxlsxwriter-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  qpdf poppler-utils xvfb xauth \
  fonts-dejavu-core fonts-liberation2 >/dev/null
