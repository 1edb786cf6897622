#!/usr/bin/env python3
"""Turns a German word list (UTF-8, one word a line) into the compact word table of the
umlaut converter, as a C++ source with the table as a byte array.

Every word is keyed by its spelt-out lower-case form (ä -> ae, ö -> oe, ü -> ue, ß -> ss).
Only keys that hold "ae", "oe", "ue" or "ss" are kept. A key answers which of those
letter pairs (taken from the left, without overlap) stand for an umlaut or sharp s, as a
bit mask; 0 says "leave the word as it is", which is the answer when the spelt-out form is
a word itself (Feuer, Wasser, Masse next to Maße) or when two umlaut spellings share the
key. The keys are sorted, front-coded and cut into blocks of 32, each block starting with a
whole key, so that a lookup is a binary search over the blocks and a short scan.

Layout (little-endian): "UMLW", u32 key count, u32 block count, u32 offset of each block
into the entries; then the entries: u8 length shared with the previous key, u8 length of
the rest, the rest (Windows-1252), u8 mask.
"""
import collections
import re
import struct
import sys

BLOCK = 32
PAIRS = re.compile(b"ae|oe|ue|ss")


def spelt_out(word):
    return (word.replace("ä", "ae").replace("ö", "oe").replace("ü", "ue")
            .replace("ß", "ss"))


def pair_starts(key):
    starts, i = [], 0
    while i + 1 < len(key):
        if key[i:i + 2] in (b"ae", b"oe", b"ue", b"ss"):
            starts.append(i)
            i += 2
        else:
            i += 1
    return starts


def umlaut_mask(word):
    """The mask of the word with umlauts, or None when its pairs do not line up."""
    key = spelt_out(word).encode("cp1252")
    starts = pair_starts(key)
    mask, position = 0, 0
    for ch in word:
        if ch in "äöüß":
            if position not in starts:
                return None
            mask |= 1 << starts.index(position)
            position += 2
        else:
            position += len(ch.encode("cp1252"))
    return mask if mask < 256 else None


def build(words):
    groups = collections.defaultdict(set)
    for line in words:
        word = line.strip().lower()
        if not word:
            continue
        try:
            key = spelt_out(word).encode("cp1252")
        except UnicodeEncodeError:
            continue
        if len(key) > 255 or not PAIRS.search(key):
            continue
        groups[key].add(word)
    table = {}
    for key, spellings in groups.items():
        plain = key.decode("cp1252")
        if plain in spellings or len(spellings) > 1:
            table[key] = 0
            continue
        mask = umlaut_mask(next(iter(spellings)))
        if mask is not None and mask != 0:
            table[key] = mask
    return sorted(table.items())


def encode(entries):
    body, offsets, previous = bytearray(), [], b""
    for n, (key, mask) in enumerate(entries):
        if n % BLOCK == 0:
            offsets.append(len(body))
            shared = 0
        else:
            shared = 0
            limit = min(len(key), len(previous), 255)
            while shared < limit and key[shared] == previous[shared]:
                shared += 1
        rest = key[shared:]
        body += bytes([shared, len(rest)]) + rest + bytes([mask])
        previous = key
    head = b"UMLW" + struct.pack("<II", len(entries), len(offsets))
    head += b"".join(struct.pack("<I", o) for o in offsets)
    return head + bytes(body)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_umlaut_words.py WORDLIST OUTPUT.cpp")
    with open(sys.argv[1], encoding="utf-8") as f:
        data = encode(build(f))
    lines = []
    for i in range(0, len(data), 24):
        lines.append(",".join(str(b) for b in data[i:i + 24]) + ",")
    with open(sys.argv[2], "w", encoding="ascii") as out:
        out.write("// Made by tools/make_umlaut_words.py from the German word list; do not edit.\n")
        out.write('#include "core/speech/umlaut_words.h"\n\n')
        out.write("namespace topfland {\n\nnamespace {\nconst unsigned char kData[] = {\n")
        out.write("\n".join(lines))
        out.write("\n};\n}  // namespace\n\n")
        out.write("std::span<const unsigned char> builtInUmlautWords() { return kData; }\n\n")
        out.write("}  // namespace topfland\n")
    print(f"{len(data)} bytes")


if __name__ == "__main__":
    main()
