#!/usr/bin/env bash
# The duplicate scan from the command line: a recipe stored twice under two titles, its rows
# in another order, is listed as one pair beside an unlike recipe, and nothing is deleted.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }

recipe() {  # title, then ingredient lines
    printf 'MMMMM----- Meal-Master Format -----\r\n\r\n      Title: %s\r\n Categories: Test\r\n      Yield: 4\r\n\r\n' "$1"
    shift
    printf '%s\r\n' "$@"
    printf '\r\nKochen.\r\n\r\nMMMMM\r\n\r\n'
}
{
    recipe "Nudeln A" "    500 g  Spaghetti" "      2    Knoblauchzehen" "      1 bn Basilikum"
    recipe "Linsensuppe" "    250 g  Linsen" "      1 bn Suppengruen" "      4    Wiener Wuerstchen"
    recipe "Nudeln B" "      1 bn Basilikum" "    400 g  Spaghetti" "      2    Knoblauchzehen"
} >pairs.mm
mkdir db
"$cli" --db db import pairs.mm >/dev/null 2>&1 || fail "import"
"$cli" --db db duplicates --all >out.txt 2>err.txt || fail "duplicates exits 0"
printf 'Nudeln A\tNudeln B\n1 ähnliche Paare\n' | diff - out.txt || fail "the one pair listed"
grep -q "Vergleich beendet" err.txt || fail "the scan says it is done"
[ "$("$cli" --db db list | wc -l)" -eq 3 ] || fail "nothing deleted"
