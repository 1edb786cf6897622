#!/usr/bin/env bash
# The real program under Wine, driven by keys as a person would drive it: import a
# Meal-Master file through "Rezepte importieren...", step through the recipes, export them
# through "Markierte Rezepte exportieren..." and check the exported file.
#
#   end_to_end.sh WINE_RUN PREFIX PROGRAM_DIR WORK_DIR [SCREENSHOT_DIR]
#
# PROGRAM_DIR holds topfland.exe and its DLLs; WORK_DIR is emptied and used as the program
# folder. With SCREENSHOT_DIR the import and export dialogs are photographed while they
# work (RECIPES sets how many recipes the file holds, so that they work long enough).
set -euo pipefail

wine_run=$1 prefix=$2 program_dir=$3 work=$4 shots=${5:-}
recipes=${RECIPES:-3}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
cp "$program_dir/topfland.exe" "$program_dir/sprech.dll" "$program_dir/haken.dll" "$work/"
# With an agent, as many users start: its window comes up with the main window.
printf '[AGENT]\r\nNR=1\r\n' >"$work/TOPFLAND.INI"

# Recipes "Rezept 00001" ... with two rows and a line of text each.
awk -v n="$recipes" 'BEGIN {
  for (i = 1; i <= n; i++) {
    printf "MMMMM----- Meal-Master -----\r\n"
    printf "      Title: Rezept %05d\r\n", i
    printf " Categories: Test\r\n      Yield: 4 Portionen\r\n\r\n"
    printf "    250 g  Mehl\r\n      1 ea Ei\r\n\r\nAlles verr\374hren.\r\nMMMMM\r\n\r\n"
  }
}' >"$work/IN.MM"

# shellcheck source=support/wine_session.sh
. "$(dirname "$0")/support/wine_session.sh"
use_shared_display "$wine_run" "$prefix"

end_session_on_exit "$wine_run" "$prefix"

say() { echo "end_to_end [${SECONDS}s]: $*"; }

fail() {
  echo "end_to_end: $*" >&2
  [ -n "$shots" ] && timeout 20 xwd -silent -root | convert xwd:- "$shots/failure.png"
  exit 1
}

keys() {
  xdotool key --delay 80 "$@"
  sleep 0.3
}

photograph() {
  local window=$1 file=$2
  [ -n "$shots" ] || return 0
  sleep "${SHOT_DELAY:-0.8}"
  timeout 20 xwd -silent -id "$window" >"$shots/$file.xwd" &&
    convert "xwd:$shots/$file.xwd" "$shots/$file" || echo "end_to_end: no screenshot $file" >&2
  rm -f "$shots/$file.xwd"
}

start_program "$wine_run" --prefix="$prefix" "$work/topfland.exe"

main=$(wait_for_window "Topfland, V3.62") || fail "the main window did not come up"
# The about box comes up active over the main window, also with the agent, whose window
# comes up at the same time.
why=$(close_about_box "$main") || fail "$why"

say "program started"
# Datei > Rezepte importieren...
keys alt+d i
open_dialog=$(wait_for_window "Rezepte einlesen") || fail "no open dialog"
xdotool type --delay 20 "$(windows_path "$work/IN.MM")"
keys Return
import_dialog=$(wait_for_window "Rezepte einlesen" "$open_dialog") || fail "no import dialog"
keys Return
photograph "$import_dialog" import-dialog.png
wait_until_gone "Rezepte einlesen" || fail "the import did not end"

say "imported"
# Step through the recipes with the browse keys.
keys F4 F4 F3 F4

# Datei > Markierte Rezepte exportieren...
keys alt+d x
wait_for_window "Rezepte speichern" >/dev/null || fail "no save dialog"
xdotool type --delay 20 "$(windows_path "$work/AUS")"
keys Return
# A short export is over before it can be seen.
if [ -n "$shots" ] && export_dialog=$(wait_for_window "Rezepte exportieren" none 50); then
  photograph "$export_dialog" export-dialog.png
fi
wait_until_gone "Rezepte exportieren" || fail "the export did not end"

say "exported"
keys alt+F4
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
program_pid=

say "program ended"
exported=$work/AUS.txt
[ -f "$exported" ] || fail "no exported file AUS.txt"
blocks=$(grep -c '^MMMMM----- Meal-Master Format (Topfland, V3.62) -----' "$exported" || true)
[ "$blocks" = "$recipes" ] || fail "exported $blocks recipes, expected $recipes"
for i in $(seq "$recipes"); do
  title=$(printf 'Rezept %05d' "$i")
  grep -q "^     Title: $title"$'\r'"\$" "$exported" || fail "$title is missing in the export"
done
grep -q $'^    250 g  Mehl\r$' "$exported" || fail "the rows did not survive"
LC_ALL=C grep -q $'^Alles verr\374hren.\r$' "$exported" || fail "the text did not survive"
say "imported, stepped through and exported $recipes recipes"
