#!/usr/bin/env bash
# Configures and builds everything, then runs every test through one CTest run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}

# The fuzz targets of the readers, built with clang and sanitisers in a tree of their own.
# Their short runs are tests of the main build. FUZZ=0 skips building them.
fuzz_build="$build-fuzz"
if [ "${FUZZ:-1}" != 0 ]; then
  [ -f "$fuzz_build/CMakeCache.txt" ] ||
    CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DTOPFLAND_FUZZ=ON -DTOPFLAND_WINDOWS=OFF
  cmake --build "$fuzz_build" --target fuzz_targets -j "$jobs"
fi

# The core tests once more with AddressSanitizer and UBSan, in a tree of their own; they run
# in the same CTest run as asan.core.*. ASAN=0 skips building them.
asan_build="$build-asan"
if [ "${ASAN:-1}" != 0 ]; then
  [ -f "$asan_build/CMakeCache.txt" ] ||
    cmake -S . -B "$asan_build" -G Ninja -DTOPFLAND_SANITIZE=ON -DTOPFLAND_WINDOWS=OFF
  cmake --build "$asan_build" --target core_tests -j "$jobs"
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
