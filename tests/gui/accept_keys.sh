#!/usr/bin/env bash
# The real program under Wine, driven by real key events: Alt+B is "Übernehmen" in the
# recipe editor, in "Markierte Rezepte ändern" and in the compare dialog of an import, and
# the editor's unit list finds a unit by the letters typed. The recipes exported at the end
# show that each of the three dialogs took its work.
#
#   accept_keys.sh WINE_RUN PREFIX PROGRAM_DIR WORK_DIR
set -euo pipefail

wine_run=$1 prefix=$2 program_dir=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
cp "$program_dir/topfland.exe" "$program_dir/sprech.dll" "$program_dir/haken.dll" "$work/"

# FILE TITLE TEXT ROW...: a Meal-Master file of one recipe.
write_recipe() {
  local file=$1 title=$2 text=$3
  shift 3
  printf '%s\r\n' "MMMMM----- Meal-Master -----" "      Title: $title" " Categories: Backen" \
    "      Yield: 4 Portionen" "" "$@" "" "$text" "MMMMM" "" >"$file"
}
# The same title with other rows and text, so that the second import asks to compare.
write_recipe "$work/ERSTES.MM" Apfelkuchen "Backen." "    250 g  Mehl"
write_recipe "$work/ZWEITES.MM" Apfelkuchen "Die Eier schaumig schlagen, dann alles verruehren." \
  "    500 g  Zucker" "      3 ea Eier" "      1 l  Milch" "      2 kg Aepfel"

# shellcheck source=support/wine_session.sh
. "$(dirname "$0")/support/wine_session.sh"
use_shared_display "$wine_run" "$prefix"

end_session_on_exit "$wine_run" "$prefix"

say() { echo "accept_keys [${SECONDS}s]: $*"; }
fail() {
  echo "accept_keys: $* (active: $(xdotool getactivewindow getwindowname 2>&1))" >&2
  exit 1
}
keys() {
  xdotool key --delay 80 "$@"
  sleep 0.3
}
# Waits for the dialog of this title to go and the keyboard to come back to the main window.
closed() {
  wait_until_gone "$1" 600 || fail "$1 is still open"
  wait_until_active "$main" || fail "the main window did not get the keyboard back from $1"
}

# Imports FILE through "Rezepte importieren..."; the import dialog starts with Enter.
import_file() {
  keys alt+d i
  local open_dialog
  open_dialog=$(wait_for_window "Rezepte einlesen") || fail "no open dialog"
  xdotool type --delay 20 "$(windows_path "$1")"
  keys Return
  wait_for_window "Rezepte einlesen" "$open_dialog" >/dev/null || fail "no import dialog"
  keys Return
}

start_program "$wine_run" --prefix="$prefix" "$work/topfland.exe" >"$work/wine.log" 2>&1
main=$(wait_for_window "Topfland, V3.62") || fail "the main window did not come up"
why=$(close_about_box "$main") || fail "$why"

import_file "$work/ERSTES.MM"
closed "Rezepte einlesen"
say "imported"

# Datei > Neues Rezept eingeben...: a title and a row, whose unit is found by the beginning
# typed into the unit list ("Teel", where a plain list would end on "l"), and Alt+B stores
# the recipe.
keys alt+d n
wait_for_window "Rezept eingeben/ändern" >/dev/null || fail "no editor"
xdotool type --delay 20 "Birnenkuchen"
keys Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 "2"
keys Tab
xdotool type --delay 20 "Teel"
keys Tab Tab
xdotool type --delay 20 "Zucker"
keys alt+b
closed "Rezept eingeben/ändern"
say "the editor took Alt+B"

# The same title again: in the compare dialog Alt+B first hands over the title to change
# (the title is taken), then takes the recipe under the title typed.
import_file "$work/ZWEITES.MM"
wait_for_window "Rezepte vergleichen" >/dev/null || fail "no compare dialog"
keys alt+b
xdotool type --delay 20 "Apfelkuchen vom Blech"
keys alt+b
wait_until_gone "Rezepte vergleichen" 600 || fail "the compare dialog is still open"
closed "Rezepte einlesen"
say "the compare dialog took Alt+B"

# Bearbeiten > Markierte Rezepte ändern...: a category for all marked recipes, Alt+B, and
# Alt+J answers the question.
keys ctrl+a
keys alt+b d
wait_for_window "Markierte Rezepte ändern" >/dev/null || fail "no marked-changes dialog"
xdotool type --delay 20 "Obst"
keys alt+b
wait_for_window "Topfland, V3.62" "$main" >/dev/null || fail "no question before the change"
keys alt+j
closed "Markierte Rezepte ändern"
say "the marked-changes dialog took Alt+B"

keys alt+d x
wait_for_window "Rezepte speichern" >/dev/null || fail "no save dialog"
xdotool type --delay 20 "$(windows_path "$work/AUS")"
keys Return
closed "Rezepte exportieren"
keys alt+F4
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
program_pid=

exported=$work/AUS.txt
[ -f "$exported" ] || fail "no exported file AUS.txt"
titles=$(grep '^     Title: ' "$exported" | tr -d '\r' | sed 's/^ *Title: //' | sort | tr '\n' ,)
[ "$titles" = "Apfelkuchen,Apfelkuchen vom Blech,Birnenkuchen," ] || fail "exported titles: $titles"
categories=$(grep -c $'^Categories: Obst\r$' "$exported" || true)
[ "$categories" = 3 ] || fail "$categories of 3 recipes in Obst"
grep -q $'^      2 ts Zucker\r$' "$exported" || fail "the typed row is not \"2 Teel. Zucker\""
say "Alt+B took the recipe in all three dialogs"
