#!/usr/bin/env bash
# Fetches Debian's lzo2 source package once and unpacks it as <dest>/source, for the Windows
# build to compile LZO itself. Nothing of it is kept in the repository.
set -euo pipefail
dest=${1:?usage: fetch-lzo.sh DEST}
[ -f "$dest/source/include/lzo/lzo1x.h" ] && exit 0

work=$(mktemp -d "${TMPDIR:-/tmp}/topfland-lzo.XXXXXX")
trap 'rm -rf "$work"' EXIT
# apt downloads as its own user when we are root; it must be able to write here.
chmod 777 "$work"
if ! (cd "$work" && apt-get source -qq lzo2 >/dev/null); then
  echo "fetch-lzo: 'apt-get source lzo2' failed; tools/bootstrap.sh enables the deb-src entry" >&2
  exit 1
fi
mkdir -p "$dest"
rm -rf "$dest/source"
mv "$work"/lzo2-*/ "$dest/source"
