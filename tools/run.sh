#!/usr/bin/env bash
# Builds what changed, installs the Windows program into the user's program folder and
# starts it under Wine with the German locale. The program keeps its database and
# TOPFLAND.INI beside itself, so the folder lives outside the build tree and survives
# rebuilds: ${TOPFLAND_HOME:-~/.local/share/topfland}.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
home=${TOPFLAND_HOME:-$HOME/.local/share/topfland}

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "${JOBS:-$(nproc)}"

mkdir -p "$home"
for file in topfland.exe sprech.dll haken.dll REZKONV.exe topfland-send.exe topfland-hilfe.html; do
  cmp -s "$build/windows-x64/$file" "$home/$file" || cp "$build/windows-x64/$file" "$home/$file"
done

if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<MSG
Topfland is installed in $home, but there is no display to show it on (DISPLAY is empty).
Start it on a virtual display, for example:
    xvfb-run -a make run
or keep one running and point DISPLAY at it:
    Xvfb :1 & DISPLAY=:1 make run
MSG
  exit 1
fi

echo "Starting Topfland from $home"
exec tools/wine-run.sh --prefix="$home/.wine" "$home/topfland.exe"
