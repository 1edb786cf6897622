#!/usr/bin/env bash
# The command-line tool's arguments and exit statuses: help and wrong calls touch no
# database, a folder that is not there is an error, and a listing or a generated file that
# is not whole never ends with exit status 0.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }
status_of() {
    local status=0
    "$@" >"$work/out.txt" 2>"$work/err.txt" || status=$?
    echo "$status"
}

mkdir empty
cd empty
[ "$(status_of "$cli" --help)" -eq 0 ] || fail "--help"
grep -q "Aufruf:" "$work/out.txt" || fail "--help prints the usage"
for call in "unbekannt" "" "--db" "export --format xx" "--same-title=nie list"; do
    # shellcheck disable=SC2086
    [ "$(status_of "$cli" $call)" -eq 2 ] || fail "'$call' is a wrong call"
done
[ "$(status_of "$cli" --db "" list)" -eq 2 ] || fail "an empty folder name is a wrong call"
[ -z "$(ls -A)" ] || fail "help and wrong calls created: $(ls -A)"
cd ..

[ "$(status_of "$cli" --db "$work/fehlt" list)" -eq 1 ] || fail "a folder that is not there"
grep -q "nicht da" "$work/err.txt" || fail "the missing folder is named"
[ ! -e "$work/fehlt" ] || fail "the missing folder was created"

if [ -w /dev/full ]; then
    [ "$(status_of "$cli" generate --format mm --count 50 /dev/full)" -eq 1 ] ||
        fail "generate onto a full device"
fi

# A record that cannot be read ends the listing with status 1 and says so.
mkdir db
"$cli" generate --format mm --count 20 --seed 5 sample.mm
"$cli" --db db import sample.mm >/dev/null 2>&1
[ "$(status_of "$cli" --db db list)" -eq 0 ] || fail "a whole listing"
truncate -s 100 db/TOPFLAND.DAT
[ "$(status_of "$cli" --db db list)" -eq 1 ] || fail "a listing of damaged recipes exits with 0"
[ "$(status_of "$cli" --db db test)" -eq 1 ] || fail "the test of damaged recipes exits with 0"
grep -q "Index neu aufbauen" "$work/out.txt" "$work/err.txt" || fail "the test names the command that loses nothing"
echo ok
