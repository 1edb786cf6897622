#!/usr/bin/env bash
# Times the cookbook tree under Wine, by hand: for each size, an index of that many recipes
# in memory, all in one cookbook; the tree is opened, the cookbook expanded, its "weitere …"
# chosen once, and the tree closed (the test CookbookTree.DISABLED_Benchmark of
# tests/gui/tree_test.cpp, which prints the four times). Each size runs RUNS times (3).
#
#   tree-bench.sh [BUILD_DIR] [SIZE...]     (defaults: build, 100000 1000000)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 1000000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
for size in "${sizes[@]}"; do
  for _ in $(seq "${RUNS:-3}"); do
    TOPFLAND_TREE_RECIPES=$size "$here/wine-run.sh" --prefix="$build/wine" \
      "$build/windows-x64/gui_tree_test.exe" --gtest_filter=CookbookTree.DISABLED_Benchmark \
      --gtest_also_run_disabled_tests | grep -E '^cookbook tree|FAILED' || true
  done
done
