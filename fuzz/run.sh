#!/usr/bin/env bash
# Runs every fuzz target for a while (default 10 minutes each), one after the other and
# niced, on a corpus kept in the fuzz build, and merges the grown corpus small again.
# Usage: fuzz/run.sh [seconds] [target...]; FUZZ_RUNS=N runs N inputs instead of a time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${1:-600}
shift || true
[ -f "$build/CMakeCache.txt" ] ||
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DTOPFLAND_FUZZ=ON -DTOPFLAND_WINDOWS=OFF
cmake --build "$build" --target fuzz_targets -j 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(meal_master rezkonv bs import jpeg database settings web_page)
limit=(-max_total_time="$seconds")
[ -z "${FUZZ_RUNS:-}" ] || limit=(-runs="$FUZZ_RUNS")
status=0
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  seeds=()
  [ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target")
  # A finding ends that target's run; the others still run.
  nice -n 19 "$build/${target}_fuzz" "${limit[@]}" -max_len=20000 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-" "${dict[@]}" \
    "$corpus" "${seeds[@]}" || status=1
  # Keeps only the inputs that still add coverage.
  rm -rf "$corpus.merged"
  mkdir -p "$corpus.merged"
  nice -n 19 "$build/${target}_fuzz" -merge=1 -max_len=20000 "$corpus.merged" "$corpus" \
    >/dev/null 2>&1 && rm -rf "$corpus" && mv "$corpus.merged" "$corpus"
done
exit $status
