#!/usr/bin/env bash
# Photographs the main window with a recipe at 96 and at 144 DPI, with visual styles, for
# docs/: each in a copy of the test prefix whose LogPixels says the DPI and whose theme is
# Wine's "Light", so that the shared test prefix is left as it is. Each start is a first
# start (no TOPFLAND.INI): first-start-<dpi>dpi.png shows the window as it opens, before it
# is made larger; at 96 DPI the cookbook tree is then opened with Ctrl+B and walked with the
# arrow keys (tree-by-key.png).
#
#   dpi-screenshots.sh PREFIX_TEMPLATE PROGRAM_DIR CLI WORK_DIR OUT_DIR
#
# PREFIX_TEMPLATE is a ready Wine prefix (the tests' one) that is copied; CLI is the native
# topfland-cli, which puts the recipe into the database before the program starts.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sample_recipe.sh
. "$here/sample_recipe.sh"
template=$1 program_dir=$2 cli=$3 work=$4 out=$5
mkdir -p "$work" "$out"
work=$(cd "$work" && pwd)

write_sample_recipe "$work/IN.MM"

for dpi in 96 144; do
  prefix=$work/prefix-$dpi folder=$work/program-$dpi
  if [ ! -f "$prefix/.topfland-prefix-ready" ]; then
    rm -rf "$prefix"
    cp -a "$template" "$prefix"
    rm -f "$prefix/shared-display"
  fi
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$program_dir"/{topfland.exe,sprech.dll,haken.dll} "$folder/"
  "$cli" --db "$folder" import "$work/IN.MM" >/dev/null 2>&1

  unset DISPLAY
  "$here/wine-run.sh" --prefix="$prefix" --start-display
  read -r DISPLAY _ <"$prefix/shared-display"
  export DISPLAY
  for key in 'HKCU\Control Panel\Desktop' \
    'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    "$here/wine-run.sh" --prefix="$prefix" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f \
      >/dev/null
  done
  # Visual styles: Wine's own "Light" theme (new prefixes of Wine 8 have it on already;
  # said here so that the pictures do not depend on that).
  theme='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
  for value in 'ThemeActive REG_SZ 1' \
    'DllName REG_SZ C:\windows\resources\themes\light\light.msstyles' \
    'ColorName REG_SZ Blue' 'SizeName REG_SZ NormalSize'; do
    read -r name type data <<<"$value"
    "$here/wine-run.sh" --prefix="$prefix" reg add "$theme" /v "$name" /t "$type" /d "$data" /f \
      >/dev/null
  done
  # Wine reads the DPI when it starts: begin again with the new value.
  "$here/wine-run.sh" --prefix="$prefix" --stop-display
  unset DISPLAY
  "$here/wine-run.sh" --prefix="$prefix" --start-display
  read -r DISPLAY _ <"$prefix/shared-display"
  export DISPLAY

  "$here/wine-run.sh" --prefix="$prefix" "$folder/topfland.exe" &
  program=$!
  main=
  for _ in $(seq 300); do
    main=$(xdotool search --onlyvisible --name '^Topfland, V3.62$' 2>/dev/null | head -1 || true)
    [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || { echo "dpi-screenshots: no main window at $dpi DPI" >&2; exit 1; }
  sleep 1
  # The about box greets the user; Enter closes it.
  xdotool key Return
  sleep 2
  import -window "$main" "$out/first-start-${dpi}dpi.png"
  if [ "$dpi" = 96 ]; then
    xdotool windowactivate --sync "$main" key ctrl+b
    tree=
    for _ in $(seq 100); do
      tree=$(xdotool search --onlyvisible --name '^Kochbuchübersicht$' 2>/dev/null | head -1 || true)
      [ -n "$tree" ] && break
      sleep 0.1
    done
    [ -n "$tree" ] || { echo "dpi-screenshots: Ctrl+B opened no tree" >&2; exit 1; }
    sleep 1
    xdotool key --delay 300 Home Right Down
    sleep 1
    import -window "$tree" "$out/tree-by-key.png"
    xdotool key Escape
    sleep 1
  fi
  # Wide enough for the whole toolbar: 800 x 560 at 96 DPI, as much more as the DPI is.
  xdotool windowsize "$main" $((800 * dpi / 96)) $((560 * dpi / 96))
  sleep 3
  import -window "$main" "$out/main-window-${dpi}dpi.png"
  xdotool windowactivate --sync "$main" key alt+F4
  wait "$program" || true
  "$here/wine-run.sh" --prefix="$prefix" --stop-display
done
