#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test; then builds the
# engine tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh
veltrane_install build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev \
  qt6-base-dev libgl-dev fonts-dejavu-core xvfb xauth locales

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRANE_WERROR=ON \
  -DVELTRANE_SANITIZE=ON -DVELTRANE_BUILD_GUI=OFF -DVELTRANE_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L engine
