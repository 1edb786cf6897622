#!/usr/bin/env bash
# A full disk, for real: the database on a tmpfs of 1.5 MB, then an import of a file that
# does not fit, in turbo mode and without. The import must stop at the first failed write
# with one message and exit 1, and leave a database whose test is clean and which holds
# every recipe of the earlier import unchanged. Then reorganisations on the full disk must
# fail with one message and leave the database as it was, and one with space must succeed.
# Mounting needs root (or a user namespace): without it the test is skipped (exit 77).
set -euo pipefail
cli=$1
work=$(mktemp -d)
disk=$work/disk
cleanup() {
    mountpoint -q "$disk" && umount "$disk"
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$disk"
if ! mount -t tmpfs -o size=1536k tmpfs "$disk" 2>/dev/null; then
    echo "SKIP: a tmpfs cannot be mounted here"
    exit 77
fi
fail() { echo "FAILED: $*" >&2; exit 1; }
db=$disk/db

titles() { "$cli" --db "$db" list | cut -f3; }
# Every recipe of the earlier import as `show` prints it.
show_earlier() {
    while IFS= read -r title; do
        "$cli" --db "$db" show "$title" || echo "missing: $title"
    done <"$work/titles.before"
}

# The database opens without a word, tests clean and holds every earlier recipe unchanged.
check_intact() {
    titles >"$work/titles.after" 2>"$work/list.err"
    [ ! -s "$work/list.err" ] || fail "$1: list said: $(cat "$work/list.err")"
    "$cli" --db "$db" test >"$work/test.out" 2>&1 || fail "$1: test: $(cat "$work/test.out")"
    local missing
    missing=$(comm -23 <(sort "$work/titles.before") <(sort "$work/titles.after"))
    [ -z "$missing" ] || fail "$1: recipes lost: $missing"
    show_earlier 2>&1 | diff - "$work/before" >/dev/null || fail "$1: recipes changed"
}

# One message naming the full disk, nothing said twice.
check_one_message() {
    local said
    said=$(grep -c "Festplatte voll" "$2" || true)
    [ "$said" -eq 1 ] || fail "$1: \"Festplatte voll\" said $said times: $(head -c 600 "$2")"
}

"$cli" generate --format mm --count 60 --seed 3 "$work/earlier.mm"
# About 4 MB of recipes: far more than the disk holds.
"$cli" generate --format mm --count 6000 --seed 4 "$work/large.mm"

for mode in turbo no-turbo; do
    rm -rf "$db" && mkdir "$db"
    "$cli" --db "$db" import "$work/earlier.mm" >/dev/null 2>&1 || fail "$mode: earlier import"
    titles >"$work/titles.before"
    show_earlier >"$work/before" 2>&1

    flag=()
    [ "$mode" = turbo ] || flag=(--no-turbo)
    status=0
    "$cli" --db "$db" import "${flag[@]}" "$work/large.mm" >"$work/import.out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "$mode: import of a file larger than the disk exited with $status"
    check_one_message "$mode import" "$work/import.out"
    check_intact "$mode import"
done

# Reorganisations on the full disk.
files=$(ls "$db")
used_kb=$(df -k --output=used "$disk" | tail -1)
for free_kb in 0 24; do
    # 0: not even the copies can be created; 24: the copy runs out of space half-way.
    mount -o remount,size=$((used_kb + free_kb))k "$disk"
    status=0
    "$cli" --db "$db" reorganize >"$work/reorganize.out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "reorganisation with $free_kb KB free exited with $status"
    grep -q "Die Datenbank wurde nicht reorganisiert" "$work/reorganize.out" ||
        fail "reorganisation with $free_kb KB free: no word of it"
    said=$(grep -c "Festplatte voll\|Kopie konnte nicht" "$work/reorganize.out" || true)
    [ "$said" -eq 1 ] || fail "reorganisation with $free_kb KB free: $said messages"
    check_intact "reorganisation with $free_kb KB free"
    [ "$(ls "$db")" = "$files" ] || fail "reorganisation left files behind: $(ls "$db")"
done
grep -q "Festplatte voll" "$work/reorganize.out" || fail "a copy cut short is not told as a full disk"

mount -o remount,size=4m "$disk"
"$cli" --db "$db" reorganize >"$work/reorganize.out" 2>&1 || fail "reorganisation with space again"
check_intact "reorganisation with space again"
echo ok
