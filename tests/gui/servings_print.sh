#!/usr/bin/env bash
# Prints the scaled recipe and the shopping list through the program's own print code under
# Wine onto a PDF printer and checks what came out.
#
#   servings_print.sh WINE_RUN PREFIX TEST_PROGRAM WORK_DIR PRINTER_DIR PAGES_DIR
# The printer (tools/printer.sh) runs only while this script runs; the printed shopping
# list is left as a PNG file in PAGES_DIR.
set -euo pipefail

wine_run=$1 prefix=$2 program=$3 work=$4 printer=$5 pages=$6
tools=$(cd "$(dirname "$wine_run")" && pwd)
rm -rf "$work" "$pages" "$printer/pdf"
mkdir -p "$work" "$pages"
"$tools/printer.sh" start "$printer" >/dev/null
trap '"$tools/printer.sh" stop "$printer"' EXIT
export CUPS_SERVER=$printer/cups.sock

(cd "$work" && "$wine_run" --prefix="$prefix" "$program" --gtest_color=no)
"$tools/printer.sh" drain "$printer" 300

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_text() { grep -qF -- "$2" "$1" || fail "$(basename "$1"): no \"$2\""; }

shopt -s nullglob
pdfs=("$printer/pdf"/*.pdf)
[ "${#pdfs[@]}" -eq 3 ] || fail "expected 3 PDFs (the recipe, the list on A4 and on A5), got ${#pdfs[@]}"
recipes=0 lists=0
for pdf in "${pdfs[@]}"; do
  text=$work/$(basename "$pdf" .pdf).txt
  pdftotext -layout "$pdf" "$text"
  if grep -qF "Zutaten und Zubereitung:" "$text"; then
    recipes=$((recipes + 1))
    for t in "Pfannkuchen" "6 Portionen" "375 g Mehl" "750 ml Milch" "4 1/2 Eier" "3 EL Zucker" \
      "Alles verrühren und ausbacken."; do
      expect_text "$text" "$t"
    done
  elif grep -qF "Einkaufsliste" "$text"; then
    lists=$((lists + 1))
    for t in "Obst und Gemüse" "1 kg Kartoffeln" "3 Zwiebeln" "Milchprodukte" "5 Eier" \
      "500 ml Milch" "250 g Mehl" "2 1/3 EL Zucker" "Gewürze" "Pfeffer" "1 TL Salz"; do
      expect_text "$text" "$t"
    done
    [ "$lists" -eq 1 ] && pdftoppm -r 60 -png -singlefile "$pdf" "$pages/shopping-list-printed"
  else
    fail "$(basename "$pdf"): neither the recipe nor the shopping list"
  fi
done
[ "$recipes" -eq 1 ] || fail "expected the scaled recipe once, got $recipes"
[ "$lists" -eq 2 ] || fail "expected the shopping list twice, got $lists"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed; the PDFs are in $printer/pdf" >&2; exit 1; }
echo "the scaled recipe and the shopping list printed as expected; PNG in $pages"
