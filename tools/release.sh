#!/usr/bin/env bash
# Builds the 64-bit and the 32-bit Windows program and their installers, and puts
# TopflandSetup.exe (64-bit Windows) and TopflandSetup-32bit.exe (32-bit Windows) into
# ${RELEASE_DIR:-release}/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=${RELEASE_DIR:-release}

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
# The 32-bit program is part of the release, whatever the tree was configured with.
cmake "$build" -DTOPFLAND_WINDOWS=ON -DTOPFLAND_WINDOWS_I686=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"

mkdir -p "$out"
for setup in "$build/windows-x64/TopflandSetup.exe" "$build/windows-i686/TopflandSetup-32bit.exe"; do
  [ -f "$setup" ] || { echo "release: $setup was not made (is makensis installed?)" >&2; exit 1; }
  cp "$setup" "$out/"
done
echo "Installers in $out/:"
ls -l "$out"/TopflandSetup*.exe
