#!/bin/sh
# Writes seed inputs for database_fuzz into the folder given: a small database made by the
# command-line tool from the reader seeds, its files joined by the separator database_fuzz
# splits them at. Usage: make_database_corpus.sh FOLDER [topfland-cli]
set -e
out=${1:?usage: make_database_corpus.sh FOLDER [topfland-cli]}
cli=${2:-build/topfland-cli}
here=$(dirname "$0")
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cli" --db "$tmp/" import --author Fuzz "$here/corpus/meal_master/apfelkuchen.mm" \
  "$here/corpus/rezkonv/linsensuppe.rk" "$here/corpus/bs/apfelkuchen.txt" >/dev/null 2>&1
join() {
  for name in "$@"; do
    cat "$tmp/$name"
    printf '=DATEI=\n'
  done
}
join TOPFLAND.IDX TOPFLAND.DAT RUBRIK.DAT STICHW.DAT BUCH.DAT > "$out/database.bin"
join TOPFLAND.IDX TOPFLAND.DAT > "$out/index-and-data.bin"
# A last byte with its low bit set also reorganises.
{ join TOPFLAND.IDX TOPFLAND.DAT RUBRIK.DAT STICHW.DAT BUCH.DAT; printf '\001'; } \
  > "$out/reorganise.bin"
