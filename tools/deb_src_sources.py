#!/usr/bin/env python3
"""Prints a deb-src source list for the Debian archive this machine already installs from.

    deb_src_sources.py [APT_DIR]

Reads the configured sources of APT_DIR (default /etc/apt): sources.list in the one-line
form and sources.list.d/*.list and *.sources (deb822). Every enabled "deb" entry of Debian's
archive (a URI whose path ends in /debian or /debian-security, as on every mirror) becomes a
deb822 stanza with the same URIs, suites, components and key, of type deb-src only. Nothing
names a host of its own: the list follows the machine's mirror. Exits with 1 when the machine
installs from no Debian archive.
"""
import glob
import os
import sys

ARCHIVE_PATHS = ("/debian", "/debian-security")


def deb822_stanzas(text):
    """The stanzas of a deb822 file as dicts, field names in lower case; comments dropped."""
    stanzas, fields, last = [], {}, None
    for line in text.splitlines() + [""]:
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                stanzas.append(fields)
            fields, last = {}, None
        elif line[0] in " \t" and last:
            # Kept as a line of its own: Signed-By may hold a whole key.
            fields[last] += "\n" + line.rstrip()
        elif ":" in line:
            name, value = line.split(":", 1)
            last = name.strip().lower()
            fields[last] = value.strip()
    return stanzas


def one_line_entries(text):
    """The entries of a one-line sources.list as the same dicts as deb822_stanzas gives."""
    entries = []
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) < 3:
            continue
        entry = {"types": words[0]}
        rest = words[1:]
        if rest[0].startswith("["):
            options = []
            while rest:
                word = rest.pop(0)
                options.append(word.strip("[]"))
                if word.endswith("]"):
                    break
            for option in filter(None, options):
                name, _, value = option.partition("=")
                if name.lower() == "signed-by":
                    entry["signed-by"] = value
        if len(rest) < 2:
            continue
        entry["uris"], entry["suites"] = rest[0], rest[1]
        entry["components"] = " ".join(rest[2:])
        entries.append(entry)
    return entries


def configured_entries(apt_dir):
    entries = []
    one_line_files = [os.path.join(apt_dir, "sources.list")]
    one_line_files += sorted(glob.glob(os.path.join(apt_dir, "sources.list.d", "*.list")))
    for path in one_line_files:
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                entries += one_line_entries(f.read())
    for path in sorted(glob.glob(os.path.join(apt_dir, "sources.list.d", "*.sources"))):
        with open(path, encoding="utf-8") as f:
            entries += deb822_stanzas(f.read())
    return entries


def is_debian_archive(uri):
    return uri.rstrip("/").endswith(ARCHIVE_PATHS)


def source_stanzas(entries):
    stanzas = []
    for entry in entries:
        if "deb" not in entry.get("types", "").split():
            continue
        if entry.get("enabled", "yes").lower() == "no":
            continue
        uris = [uri for uri in entry.get("uris", "").split() if is_debian_archive(uri)]
        if not uris or not entry.get("suites"):
            continue
        suites, components = entry["suites"].split(), entry.get("components", "").split()
        stanza = ["Types: deb-src", "URIs: " + " ".join(uris), "Suites: " + " ".join(suites)]
        if components:
            stanza.append("Components: " + " ".join(components))
        key = entry.get("signed-by")
        if key:
            stanza.append("Signed-By:" + ("" if key.startswith("\n") else " ") + key)
        text = "\n".join(stanza) + "\n"
        if text not in stanzas:
            stanzas.append(text)
    return stanzas


def main():
    apt_dir = sys.argv[1] if len(sys.argv) > 1 else "/etc/apt"
    stanzas = source_stanzas(configured_entries(apt_dir))
    if not stanzas:
        print(f"deb_src_sources: no Debian archive among the sources of {apt_dir}", file=sys.stderr)
        return 1
    sys.stdout.write("\n".join(stanzas))
    return 0


if __name__ == "__main__":
    sys.exit(main())
