#!/usr/bin/env bash
# Sets up, builds and opens the Veltrane window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh
veltrane_install build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev \
  fonts-dejavu-core

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_BUILD_TESTS=OFF \
  -DVELTRANE_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)" --target veltrane
exec ./build/shell/qt/veltrane "$@"
