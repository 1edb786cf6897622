#!/usr/bin/env bash
# Fetches one of Debian's source packages once and unpacks it as <dest>/source, for the
# Windows build to compile the library itself (lzo2, gumbo-parser). Nothing of it is kept
# in the repository. <marker> is a file of the unpacked tree that shows it is there.
set -euo pipefail
package=${1:?usage: fetch-source.sh PACKAGE DEST MARKER}
dest=${2:?usage: fetch-source.sh PACKAGE DEST MARKER}
marker=${3:?usage: fetch-source.sh PACKAGE DEST MARKER}
[ -f "$dest/source/$marker" ] && exit 0

work=$(mktemp -d "${TMPDIR:-/tmp}/topfland-$package.XXXXXX")
trap 'rm -rf "$work"' EXIT
# apt downloads as its own user when we are root; it must be able to write here.
chmod 777 "$work"
if ! (cd "$work" && apt-get source -qq "$package" >/dev/null); then
  echo "fetch-source: 'apt-get source $package' failed; tools/bootstrap.sh enables the deb-src entry" >&2
  exit 1
fi
mkdir -p "$dest"
rm -rf "$dest/source"
mv "$work/$package"-*/ "$dest/source"
