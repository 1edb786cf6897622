#!/usr/bin/env bash
# Prints through the program's own print code under Wine onto a PDF printer and checks
# what came out: a two-page recipe with its picture, the ingredient lists of 30 marked
# recipes, a print from the preview, and no paper from the job cancelled in its box.
#
#   print_to_pdf.sh WINE_RUN PREFIX TEST_PROGRAM WORK_DIR PRINTER_DIR PAGES_DIR
# The printer (tools/printer.sh) runs only while this script runs; the printed pages are
# left as PNG files in PAGES_DIR.
set -euo pipefail

wine_run=$1 prefix=$2 program=$3 work=$4 printer=$5 pages=$6
tools=$(cd "$(dirname "$wine_run")" && pwd)
rm -rf "$work" "$pages"
mkdir -p "$work" "$pages"
work=$(cd "$work" && pwd)

rm -rf "$printer/pdf"
"$tools/printer.sh" start "$printer" >/dev/null
trap '"$tools/printer.sh" stop "$printer"' EXIT
export CUPS_SERVER=$printer/cups.sock
pdf_dir=$printer/pdf

# The recipe's picture: 800 x 600, landscape.
convert -size 800x600 gradient:gold-sienna -fill white -draw 'circle 400,300 400,120' \
  -fill sienna -draw 'rectangle 60,60 200,140' "$work/kuchen.jpg"

export TOPFLAND_PRINT_PICTURE="Z:${work//\//\\}\\kuchen.jpg"
(cd "$work" && "$wine_run" --prefix="$prefix" "$program" --gtest_color=no)

"$tools/printer.sh" drain "$printer"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_text() {  # FILE TEXT
  grep -qF -- "$2" "$1" || fail "$(basename "$1"): no \"$2\""
}
expect_no_text() {
  if grep -qF -- "$2" "$1"; then fail "$(basename "$1"): \"$2\" should not be there"; fi
}
pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }

shopt -s nullglob
pdfs=("$pdf_dir"/*.pdf)
echo "PDFs printed: ${#pdfs[@]}"
[ "${#pdfs[@]}" -eq 32 ] || fail "expected 32 PDFs (recipe, 30 lists, print from the preview), got ${#pdfs[@]}"

recipes=0 lists=() index=0
for pdf in "${pdfs[@]}"; do
  index=$((index + 1))
  text=$work/$(basename "$pdf" .pdf).txt
  pdftotext "$pdf" "$text"
  expect_no_text "$text" "Abgebrochener Eintopf"
  if grep -qF "Zutaten und Zubereitung:" "$text"; then
    recipes=$((recipes + 1))
    [ "$(pages_of "$pdf")" = 2 ] || fail "$(basename "$pdf"): $(pages_of "$pdf") pages, not 2"
    for t in "Zwiebelkuchen vom Blech" "Rubrik:" "Portionen:" "Backen" "1 Blech" "Stichworte:" \
      "Zwiebeln, Hefeteig" "Bearbeitung durch:" "Änderungsdatum:" "Note:" "Tante Erna" \
      "12.10.1999" "Teig" "500 g Mehl" "1 Würfel Hefe" "250 ml Milchlauwarm" "Belag" \
      "1 kg Zwiebeln" "Schritt 1: gut umrühren" "Auf Seite 2 geht's weiter..." \
      "Zwiebelkuchen vom Blech, Seite 2" "Schritt 45: gut umrühren"; do
      expect_text "$text" "$t"
    done
    expect_no_text "$text" "Linke Maustaste zum Drucken..."
    [ "$(pdfimages -list "$pdf" | tail -n +3 | wc -l)" -ge 1 ] || fail "$(basename "$pdf"): no picture"
    pdftoppm -r 50 -png "$pdf" "$pages/recipe-$recipes"
  elif grep -qF "Zutaten:" "$text"; then
    [ "$(pages_of "$pdf")" = 1 ] || fail "$(basename "$pdf"): more than one page"
    title=$(grep -o 'Eintopf Nr\. [0-9][0-9]' "$text" | head -1 || true)
    [ -n "$title" ] || fail "$(basename "$pdf"): no title"
    lists+=("$title")
    number=$((10#${title##* }))
    expect_text "$text" "$number g Linsen"
    expect_text "$text" "2 Möhren"
    expect_text "$text" "Lorbeer"
    expect_no_text "$text" "Suppe"
    expect_no_text "$text" "Kochen."
    [ "$number" != 7 ] || pdftoppm -r 50 -png "$pdf" "$pages/list-07"
  else
    fail "$(basename "$pdf"): neither a recipe nor an ingredient list"
  fi
done
[ "$recipes" -eq 2 ] || fail "expected the recipe twice (printed and from the preview), got $recipes"
distinct=$(printf '%s\n' "${lists[@]}" | sort -u | wc -l)
[ "${#lists[@]}" -eq 30 ] && [ "$distinct" -eq 30 ] ||
  fail "expected 30 different ingredient lists, got ${#lists[@]} ($distinct different)"

# The preview's photograph, as the GUI test took it.
[ -f "$work/print-preview.bmp" ] && convert "$work/print-preview.bmp" "$pages/print-preview.png"
[ -f "$work/preview-at-edge.bmp" ] && convert "$work/preview-at-edge.bmp" "$pages/preview-at-edge.png"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the PDFs are in $pdf_dir" >&2
  trap - EXIT
  "$tools/printer.sh" stop "$printer"
  exit 1
fi
echo "all printed pages as expected; PNGs in $pages"
