#!/usr/bin/env bash
# Photographs the main window with a recipe of sections and continuation rows, at its
# start size and at its smallest size, the recipe editor on that recipe, the settings
# dialog, the compare dialog of an import, the cookbook dialog, the search dialog in its
# expert form with hits (also as the whole screen, to show where it opens) and the cookbook
# tree, for docs/.
#
#   screenshots.sh PREFIX PROGRAM_DIR WORK_DIR OUT_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=sample_recipe.sh
. "$here/sample_recipe.sh"
prefix=$1 program_dir=$2 work=$3 out=$4
rm -rf "$work"
mkdir -p "$work" "$out"
work=$(cd "$work" && pwd)
cp "$program_dir/topfland.exe" "$program_dir/sprech.dll" "$program_dir/haken.dll" "$work/"
write_sample_recipe "$work/IN.MM"
# The same title with other ingredients, so that importing it asks to compare.
printf '%s\r\n' "MMMMM----- Meal-Master -----" "      Title: Zwiebelkuchen" \
  " Categories: Backen" "      Yield: 1 Blech" "" "    500 g  Weizenmehl" \
  "      2 kg Gemüsezwiebeln" "    100 g  Speckwürfel" "" "Alles backen." "MMMMM" "" |
  iconv -f UTF-8 -t CP1252 >"$work/IN2.MM"

"$here/wine-run.sh" --prefix="$prefix" --start-display
read -r DISPLAY _ <"$prefix/shared-display"
export DISPLAY
"$here/wine-run.sh" --prefix="$prefix" "$work/topfland.exe" &
program=$!
trap 'kill $program 2>/dev/null || true; "$here/wine-run.sh" --prefix="$prefix" --stop-display' EXIT

wait_for() {
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }
shoot() { sleep 1; import -window "$1" "$out/$2"; }

main=$(wait_for "Topfland, V3.62")
if wait_for "Topfland" >/dev/null; then keys Return; fi
keys alt+d i
open=$(wait_for "Rezepte einlesen")
xdotool type --delay 20 "Z:$(echo "$work/IN.MM" | tr / '\\')"
keys Return
wait_for "Rezepte einlesen" "$open" >/dev/null
keys Return
sleep 3
shoot "$main" main-window-recipe.png
# The recipe editor on the same recipe, opened with the pane's "Ändern" button.
xdotool mousemove --window "$main" 275 428 click 1
editor=$(wait_for "Rezept eingeben/ändern")
# From the title to the amount of the row, where the row buttons work.
keys Tab Tab Tab Tab Tab Tab Tab
shoot "$editor" editor.png
keys Escape
xdotool windowactivate "$main"
xdotool windowsize "$main" 610 470
shoot "$main" main-window-small.png
xdotool windowactivate "$main"
keys alt+d e
sleep 1
setup=$(xdotool search --onlyvisible --name "^Topfland\$" | grep -vx "$main" | tail -1)
shoot "$setup" setup-dialog.png
keys Escape

import_file() {
  keys alt+d i
  local open
  open=$(wait_for "Rezepte einlesen")
  xdotool type --delay 20 "Z:$(echo "$1" | tr / '\\')"
  keys Return
  wait_for "Rezepte einlesen" "$open" >/dev/null
  keys Return
}
xdotool windowactivate "$main"
import_file "$work/IN2.MM"
compare=$(wait_for "Rezepte vergleichen")
shoot "$compare" compare-dialog.png
keys Escape
sleep 2
xdotool windowactivate "$main"
keys alt+b v
cookbooks=$(wait_for "Kochbücher verwalten")
shoot "$cookbooks" cookbook-dialog.png
keys Escape

# Recipes to search: the search dialog opens in its expert form (the default setting), and
# "kuchen" typed into its text field finds the cakes among them.
for title in Apfelkuchen "Käsekuchen vom Blech" Linsensuppe Pflaumenkuchen Streuselkuchen \
  "Schwarzwälder Kirschtorte" Rinderrouladen "Zwiebelkuchen (Elsass)" Marmorkuchen Rotkohl; do
  printf '%s\r\n' "MMMMM----- Meal-Master -----" "      Title: $title" \
    " Categories: Backen" "      Yield: 1 Blech" "" "    250 g  Mehl" "    100 g  Zucker" "" \
    "Alles verrühren und backen." "MMMMM" ""
done | iconv -f UTF-8 -t CP1252 >"$work/IN3.MM"
xdotool windowactivate "$main"
import_file "$work/IN3.MM"
sleep 2
xdotool windowactivate "$main"
# Away from the screen's corner, so that the whole-screen shot shows where the dialog opens.
xdotool windowmove "$main" 320 240
sleep 1
keys ctrl+s
search=$(wait_for "Rezept suchen")
xdotool type --delay 20 "kuchen"
keys Return
sleep 2
shoot "$search" search-dialog.png
# The whole screen: the search dialog opened for the first time lies over the main window.
import -window root "$out/search-dialog-placed.png"
keys Escape

# The cookbook tree, opened with the tree button at the right end of the toolbar.
xdotool windowactivate "$main"
xdotool windowsize "$main" 700 470
sleep 1
xdotool mousemove --window "$main" 601 33 click 1
tree=$(wait_for "Kochbuchübersicht")
shoot "$tree" tree.png
