#!/usr/bin/env bash
# The commands that cook for another number: a recipe scaled, and the shopping list of the
# named recipes and of the marked ones; wrong calls and unknown titles exit non-zero.
set -euo pipefail
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }

printf '%s\r\n' "MMMMM----- Recipe via Meal-Master (tm) v8.05" "" "      Title: Pfannkuchen" \
    "      Yield: 4 Portionen" "" "    250 g  Mehl" "    1/2 l  Milch" "      3    Eier" \
    "      2 tb Zucker" "           Salz" "" "  Alles verruehren." "" "MMMMM" "" \
    "MMMMM----- Recipe via Meal-Master (tm) v8.05" "" "      Title: Salat" \
    "      Yield: 2 Personen" "" "      1    Zwiebel" "      4    Tomaten" "      1 ts Zucker" \
    "           Salz" "" "  Schneiden." "" "MMMMM" "" \
    "MMMMM----- Recipe via Meal-Master (tm) v8.05" "" "      Title: Brot" "" \
    "    500 g  Mehl" "" "  Backen." "" "MMMMM" >recipes.mm
mkdir db
"$cli" --db db import recipes.mm >/dev/null 2>&1

"$cli" --db db scale Pfannkuchen 6 >scaled.txt
diff - scaled.txt <<'TEXT' || fail "scaled recipe"
Titel: Pfannkuchen
Portionen: 6 Portionen (umgerechnet von "4 Portionen")

    375 g          Mehl
    750 ml         Milch
  4 1/2            Eier
      3 Essl.      Zucker
                   Salz

Alles verruehren.
TEXT

"$cli" --db db shopping-list --servings 2 Pfannkuchen Salat >list.txt 2>/dev/null
diff - list.txt <<'TEXT' || fail "shopping list of two recipes for 2"
Einkaufsliste

Obst und Gemüse
  4 Tomaten
  1 Zwiebel

Milchprodukte
  2 Eier
  250 ml Milch

Backen
  125 g Mehl
  4 Teel. Zucker

Gewürze
  Salz
TEXT

# All three are marked after the import; the bread names no servings and counts as it is.
"$cli" --db db shopping-list --servings 8 2>err.txt | grep -qx '  1 kg Mehl' || fail "marked recipes"
grep -q '"Brot" nennt keine Portionen' err.txt || fail "recipe without servings named"

# The user's own groups beside the database; a line that is no "Zutat=Gruppe" is named.
printf '%s\r\n' "; eigene Gruppen" "Tomate=Frisches" "Unsinn" >db/EINKAUF.TXT
"$cli" --db db shopping-list Salat >list.txt 2>err.txt
grep -A1 -x 'Frisches' list.txt | grep -qx '  4 Tomaten' || fail "the user's group"
grep -q 'unbeachtet: 3' err.txt || fail "the bad line of EINKAUF.TXT named"
rm db/EINKAUF.TXT

"$cli" --db db scale Brot 4 2>err.txt >/dev/null && fail "scaled without servings"
grep -q -- '--from' err.txt || fail "message on missing servings"
"$cli" --db db scale --from 1 Brot 3 | grep -q '1,5 kg' || fail "servings given by --from"
"$cli" --db db scale Nichts 4 2>/dev/null && fail "unknown title"
"$cli" --db db shopping-list Nichts 2>/dev/null && fail "unknown title in the list"
"$cli" --db db scale Salat null 2>/dev/null && fail "servings that are no number"
echo ok
