#!/usr/bin/env bash
# Runs every fuzz target for a while (default 10 minutes each), one after the other and
# niced, on a corpus kept in the fuzz build. Usage: fuzz/run.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${1:-600}
shift || true
[ -f "$build/CMakeCache.txt" ] ||
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DTOPFLAND_FUZZ=ON -DTOPFLAND_WINDOWS=OFF
cmake --build "$build" --target fuzz_targets -j 2
# Each input is imported into a database in a temporary folder: keep it in memory.
[ -d /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(meal_master rezkonv bs)
status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$target"
  # A finding ends that target's run; the others still run.
  nice -n 19 "$build/${target}_fuzz" -max_total_time="$seconds" -max_len=20000 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$build/fuzz-" \
    "$build/fuzz-corpus/$target" "fuzz/corpus/$target" || status=1
done
exit $status
