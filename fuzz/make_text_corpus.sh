#!/bin/sh
# Writes the generated seeds of the text readers' fuzz targets (gen-<seed>.*: one recipe of
# the sample generator each, every fifth file three) beside the hand-made ones (hand-*.*)
# and makes the import corpus again from all of them, each with the byte that chooses its
# reader in front. Usage: make_text_corpus.sh [topfland-cli]
set -e
cli=${1:-build/topfland-cli}
corpus=$(dirname "$0")/corpus
# Odd seeds only: the generator starts from the seed with its lowest bit set.
for seed in $(seq 1 2 39); do
  count=1
  [ $((seed % 10)) -eq 9 ] && count=3
  "$cli" generate --format mm --count $count --seed "$seed" "$corpus/meal_master/gen-$seed.mm"
  "$cli" generate --format rk --count $count --seed "$seed" "$corpus/rezkonv/gen-$seed.rk"
  "$cli" generate --format bs --count $count --seed "$seed" "$corpus/bs/gen-$seed.txt"
done
rm -f "$corpus"/import/*
with_reader_byte() {
  for seed in "$corpus/$1"/*; do
    { printf "$3"; cat "$seed"; } > "$corpus/import/$2-$(basename "$seed")"
  done
}
with_reader_byte meal_master mm '\000'
with_reader_byte rezkonv rk '\001'
with_reader_byte bs bs '\002'
