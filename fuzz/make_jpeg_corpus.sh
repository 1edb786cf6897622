#!/bin/sh
# Writes a seed corpus for jpeg_fuzz into the folder given: small pictures of every kind the
# decoder reads, and some it refuses, made with ImageMagick and libjpeg-turbo's cjpeg.
set -e
out=${1:?usage: make_jpeg_corpus.sh FOLDER}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -seed 3 -size 40x30 plasma:fractal "$tmp/colour.ppm"
convert "$tmp/colour.ppm" -colorspace Gray "$tmp/grey.pgm"
i=0
encode() {
    i=$((i + 1))
    cjpeg "$@" -outfile "$out/seed$i.jpg" "$tmp/colour.ppm" 2>/dev/null
}
encode -grayscale
encode -sample 1x1
encode -sample 2x1
encode -sample 2x2
encode -sample 1x2
encode -sample 2x2 -restart 1B
encode -sample 2x1 -restart 1
encode -quality 3
encode -optimize -quality 95
encode -progressive
encode -progressive -grayscale
encode -progressive -sample 1x1
encode -progressive -sample 2x1
encode -progressive -sample 1x2
encode -progressive -sample 2x2 -restart 1B
encode -progressive -optimize
encode -rgb
encode -progressive -rgb
encode -arithmetic
cjpeg -outfile "$out/seed-grey.jpg" "$tmp/grey.pgm"
# An Exif block before the JFIF header.
printf '\377\330\377\341\000\020Exif\000\000II*\000\010\000\000\000' > "$out/seed-exif.jpg"
tail -c +3 "$out/seed4.jpg" >> "$out/seed-exif.jpg"
