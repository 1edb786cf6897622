#!/usr/bin/env bash
# Configures and builds everything, then runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "${JOBS:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The fuzz targets of the readers, built with clang and run for a few seconds each, so that
# they keep building and keep passing. FUZZ=0 leaves them out.
if [ "${FUZZ:-1}" != 0 ] && command -v clang++ >/dev/null; then
  fuzz_build="$build-fuzz"
  [ -f "$fuzz_build/CMakeCache.txt" ] ||
    CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DTOPFLAND_FUZZ=ON -DTOPFLAND_WINDOWS=OFF
  cmake --build "$fuzz_build" --target fuzz_targets -j "${JOBS:-$(nproc)}"
  ctest --test-dir "$fuzz_build" -L fuzz --output-on-failure
fi
