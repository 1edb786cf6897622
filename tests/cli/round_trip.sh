#!/usr/bin/env bash
# The command-line tool end to end: generate, import (known titles skipped or kept),
# export in every format, import the exports elsewhere, list and show.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }
count() { "$cli" --db "$1" list | wc -l; }

"$cli" generate --format mm --count 50 --seed 9 sample.mm
mkdir one two three four
"$cli" --db one import sample.mm 2>/dev/null >/dev/null
[ "$(count one)" -eq 50 ] || fail "first import"
"$cli" --db one import sample.mm 2>/dev/null >/dev/null
[ "$(count one)" -eq 50 ] || fail "known titles are skipped by default"
"$cli" --db one import --same-title=keep sample.mm 2>/dev/null >/dev/null
[ "$(count one)" -eq 100 ] || fail "known titles kept under a new title"
"$cli" --db one list | grep -q ' (2)$' || fail "kept recipes are renamed"

"$cli" --db one export --format mm --all all.mm 2>/dev/null
"$cli" --db one export --format bs --all all.txt 2>/dev/null
"$cli" --db two import all.mm 2>/dev/null >/dev/null
"$cli" --db three import all.txt 2>/dev/null >/dev/null
"$cli" --db one export --format rk --all all.rk 2>/dev/null
"$cli" --db four import all.rk 2>/dev/null >/dev/null
[ "$(count two)" -eq 100 ] || fail "Meal-Master export read back"
[ "$(count three)" -eq 100 ] || fail "B&S export read back"
[ "$(count four)" -eq 100 ] || fail "RezKonv export read back"
# The recipes shown from the RezKonv export are those of the database; only a unit too
# long for RezKonv's ten unit columns ("fluid ounce") comes back as a word of the text, in
# another column.
for db in one four; do
    "$cli" --db "$db" list | cut -f3 | while read -r t; do "$cli" --db "$db" show "$t"; done >"$db.txt"
done
diff -b one.txt four.txt || fail "RezKonv export changed recipes"
diff <("$cli" --db one list | cut -f3) <("$cli" --db two list | cut -f3) || fail "titles differ"

title=$("$cli" --db one list | head -1 | cut -f3)
"$cli" --db one show "$title" | grep -q "^Titel: $title\$" || fail "show"

"$cli" --db one search --all-fields "" 2>/dev/null | grep -q '^100 Rezepte gefunden (' || fail "search all"
"$cli" --db one search "$title" 2>/dev/null | head -1 | grep -qxF "$title" || fail "search title"
"$cli" --db one search --min-rating 9 --all-fields zzzqqq 2>/dev/null | grep -q '^Kein Rezept gefunden!$' ||
    fail "search without hits"

# schema.org JSON: exported, read back, exported again to the same file; a saved web page.
"$cli" --db one export --format json --all all.json 2>/dev/null
mkdir json web
"$cli" --db json import all.json 2>/dev/null >/dev/null
[ "$(count json)" -eq 100 ] || fail "JSON export read back"
"$cli" --db json export --format json --all again.json 2>/dev/null
cmp -s all.json again.json || fail "JSON round trip changed the recipes"
cat > page.html <<'PAGE'
<!DOCTYPE html><html><head><title>Linsensuppe</title>
<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe",
"name":"Linsensuppe","recipeYield":"4","recipeIngredient":["250 g Linsen","1 EL Essig"],
"recipeInstructions":[{"@type":"HowToStep","text":"Linsen kochen."}]}</script>
</head><body></body></html>
PAGE
"$cli" --db web import page.html 2>/dev/null >/dev/null
"$cli" --db web show Linsensuppe | grep -q "Linsen kochen." || fail "web page import"
echo "<html><body>Kein Rezept</body></html>" > empty.html
if "$cli" --db web import empty.html 2>err.txt >/dev/null; then fail "page without recipe accepted"; fi
grep -q "kein Rezept im schema.org-Format" err.txt || fail "no recipe message"

echo "kein Format" > plain.txt
if "$cli" --db one import plain.txt 2>err.txt >/dev/null; then fail "unknown format accepted"; fi
grep -q "Kein bekanntes Importformat" err.txt || fail "unknown format message"
echo ok
