#!/usr/bin/env bash
# Configures and builds everything, then runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "${JOBS:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
