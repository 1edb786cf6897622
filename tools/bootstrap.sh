#!/usr/bin/env bash
# Installs what building and testing Topfland needs on Debian 12. Safe to call again:
# it installs only what is missing and does nothing when everything is there.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config dpkg-dev python3
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
  wine wine64 xvfb xauth openbox xdotool x11-apps imagemagick fonts-liberation2 locales
  liblzo2-dev zlib1g-dev libz-mingw-w64-dev libgumbo-dev nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  graphviz
  libjpeg-turbo-progs libturbojpeg0-dev libjpeg62-turbo-dev libstb-dev libsqlite3-dev
  cups printer-driver-cups-pdf poppler-utils
  nsis
  wngerman
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "bootstrap: installing ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine takes its code pages from the Unix locale; de_DE.UTF-8 gives ANSI 1252 and OEM 850.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi

# The mingw compilers with the posix thread model (std::thread, std::mutex).
for arch in x86_64 i686; do
  for tool in gcc g++; do
    alt=/usr/bin/$arch-w64-mingw32-$tool-posix
    [ -x "$alt" ] || continue
    # Asked only when another thread model is chosen, so that a second call needs no root.
    [ "$(readlink -f "/usr/bin/$arch-w64-mingw32-$tool")" = "$(readlink -f "$alt")" ] && continue
    as_root update-alternatives --set "$arch-w64-mingw32-$tool" "$alt" >/dev/null
  done
done

# LZO and gumbo for the Windows build come from Debian's own source packages: the source
# list gets deb-src for the Debian archive the machine already installs from, on the same
# mirror.
src_list=/etc/apt/sources.list.d/topfland-lzo-src.sources
src_entries=$(python3 "$(dirname "$0")/deb_src_sources.py")
if [ "$(cat "$src_list" 2>/dev/null)" != "$src_entries" ]; then
  printf '%s\n' "$src_entries" | as_root tee "$src_list" >/dev/null
  as_root apt-get update -qq
fi
