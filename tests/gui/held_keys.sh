#!/usr/bin/env bash
# The real program under Wine with real key events, as a user holding F4 would send them:
# a large window, hundreds of F4 presses 5 ms apart (more than the program can step through
# at once, so that they wait in the input queue), and at once "Markierte Rezepte
# exportieren...", a file name and Enter, then an import of another file. The program must
# live through it, write every recipe and read the second file.
#
#   held_keys.sh WINE_RUN PREFIX PROGRAM_DIR WORK_DIR
#
# The short form runs with the suite; TOPFLAND_STRESS=1 runs the long form a user reported
# (1,000 recipes, 1,000 presses, five rounds).
set -euo pipefail

wine_run=$1 prefix=$2 program_dir=$3 work=$4
if [ "${TOPFLAND_STRESS:-0}" = 1 ]; then
  recipes=1000 presses=1000 rounds=5
else
  recipes=150 presses=300 rounds=1
fi

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
cp "$program_dir/topfland.exe" "$program_dir/sprech.dll" "$program_dir/haken.dll" "$work/"

# FILE FIRST COUNT: Meal-Master recipes "Rezept FIRST" ... of a few rows and paragraphs each,
# of varying length like those of a real archive.
write_recipes() {
  awk -v first="$2" -v n="$3" 'BEGIN {
    srand(first)
    for (i = first; i < first + n; i++) {
      printf "MMMMM----- Meal-Master -----\r\n"
      printf "      Title: Rezept %05d mit einem l\344ngeren Titel\r\n", i
      printf " Categories: Kuchen, Backen\r\n      Yield: 4 Portionen\r\n\r\n"
      rows = 2 + int(rand() * 20)
      for (r = 0; r < rows; r++) printf "    %3d g  Zutat %d, fein gehackt\r\n", r * 10 + 5, r
      printf "\r\n"
      paragraphs = 1 + int(rand() * 6)
      for (p = 0; p < paragraphs; p++)
        printf "Alles gut verr\374hren und %d Minuten backen, bis es goldbraun ist.\r\n\r\n", p
      printf "MMMMM\r\n\r\n"
    }
  }' >"$1"
}
write_recipes "$work/ERSTE.MM" 1 "$recipes"
write_recipes "$work/ZWEITE.MM" 50001 "$recipes"

# shellcheck source=support/wine_session.sh
. "$(dirname "$0")/support/wine_session.sh"
use_shared_display "$wine_run" "$prefix"

end_session_on_exit "$wine_run" "$prefix"

say() { echo "held_keys [${SECONDS}s]: $*"; }
fail() {
  echo "held_keys: $*" >&2
  [ -f "$work/wine.log" ] && tail -20 "$work/wine.log" >&2
  exit 1
}
keys() {
  xdotool key --delay 80 "$@"
  sleep 0.3
}
wait_until_gone() {
  for _ in $(seq 3000); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while $1 was open"
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "$1 did not end"
}
recipes_in() { grep -c '^MMMMM----- Meal-Master' "$1" || true; }

# Imports FILE through "Rezepte importieren..." and its dialog.
import_file() {
  keys alt+d i
  local open_dialog
  open_dialog=$(wait_for_window "Rezepte einlesen" none 600) || fail "no open dialog"
  xdotool type --delay 10 "$(windows_path "$1")"
  keys Return
  wait_for_window "Rezepte einlesen" "$open_dialog" 600 >/dev/null || fail "no import dialog"
  keys Return
  wait_until_gone "Rezepte einlesen"
}

# Wine reports an unhandled fault on standard error even with its debug channels off.
WINEDEBUG=-all start_program "$wine_run" --prefix="$prefix" "$work/topfland.exe" >"$work/wine.log" 2>&1
main=$(wait_for_window "Topfland, V3.62") || fail "the main window did not come up"
why=$(close_about_box "$main") || fail "$why"
import_file "$work/ERSTE.MM"
xdotool windowsize "$main" 1000 760
sleep 0.5

f4=$(printf 'F4 %.0s' $(seq "$presses"))
for round in $(seq "$rounds"); do
  exported=$work/AUS$round.txt
  say "round $round: holding F4 for $presses presses"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  # shellcheck disable=SC2086
  xdotool key --delay 5 $f4 F4 F4 F4
  xdotool key --delay 20 alt+d x
  wait_for_window "Rezepte speichern" none 3000 >/dev/null || fail "no save dialog"
  xdotool type --delay 10 "$(windows_path "$exported")"
  xdotool key Return
  sleep 1
  wait_until_gone "Rezepte exportieren"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the export"
  [ "$(recipes_in "$exported")" = "$recipes" ] ||
    fail "round $round exported $(recipes_in "$exported") recipes, expected $recipes"
done

say "importing a second file right after"
# shellcheck disable=SC2086
xdotool key --delay 5 $f4
import_file "$work/ZWEITE.MM"
keys alt+d x
wait_for_window "Rezepte speichern" none 3000 >/dev/null || fail "no save dialog"
xdotool type --delay 10 "$(windows_path "$work/ALLE.txt")"
xdotool key Return
sleep 1
wait_until_gone "Rezepte exportieren"
last=$(printf 'Rezept %05d ' $((50000 + recipes)))
for title in "Rezept 50001 " "$last"; do
  grep -q "Title: $title" "$work/ALLE.txt" || fail "\"$title\" of the second file is missing"
done

keys alt+F4
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
program_pid=
if grep -q "Unhandled" "$work/wine.log"; then fail "Wine reported a fault"; fi
say "held F4 over $recipes recipes in $rounds round(s), exported and imported"
