#!/usr/bin/env bash
# The installer under Wine, as a user's machine would see it: a silent install into a fresh
# folder, the installed program started (it must make its database in that folder and
# show its main window), an install over that installation (the database must stay as it
# is), and a silent uninstall (the program files and the Apps entry go, the database stays).
#
# Then a silent install into a folder whose name has blanks and umlauts, and a look at the
# welcome page, photographed into SHOTS_DIR as installer-welcome.png.
#
#   installer.sh WINE_RUN PREFIX SETUP_EXE SHOTS_DIR
set -euo pipefail

wine_run=$1 prefix=$2 setup=$3 shots=$4
folder_name=topfland-installer-test
install=$prefix/drive_c/$folder_name
windows_install="C:\\$folder_name"
odd_name="Topfland Küche für Gäste"
odd_install=$prefix/drive_c/$odd_name
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Topfland'
program_files=(topfland.exe sprech.dll haken.dll REZKONV.EXE topfland-send.exe topfland-hilfe.html
  uninstall.exe)
database_files=(TOPFLAND.DAT TOPFLAND.IDX RUBRIK.DAT STICHW.DAT BUCH.DAT TOPFLAND.INI)

# shellcheck source=support/wine_session.sh
. "$(dirname "$0")/support/wine_session.sh"
use_shared_display "$wine_run" "$prefix"

finish() {
  stop_started_program
  # Leave no Apps entry behind in the shared prefix.
  "$wine_run" --prefix="$prefix" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
  rm -rf "$install" "$odd_install"
  stop_started_display "$wine_run" "$prefix"
}
trap finish EXIT

say() { echo "installer [${SECONDS}s]: $*"; }
fail() {
  echo "installer: $*" >&2
  exit 1
}

install() {
  "$wine_run" --prefix="$prefix" "$setup" /S "/D=$windows_install" ||
    fail "the silent install failed with $?"
}

expect_files() {
  local want=$1
  shift
  for file in "$@"; do
    if [ "$want" = present ] && [ ! -f "$install/$file" ]; then fail "$file is missing"; fi
    if [ "$want" = absent ] && [ -e "$install/$file" ]; then fail "$file is still there"; fi
  done
}

uninstall_entry() {
  "$wine_run" --prefix="$prefix" reg query "$uninstall_key" /v "$1" 2>/dev/null |
    awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

database_sums() { (cd "$install" && md5sum "${database_files[@]}"); }

rm -rf "$install"
install
expect_files present "${program_files[@]}"
expect_files absent "${database_files[@]}"
[ "$(uninstall_entry DisplayName)" = Topfland ] || fail "no Apps entry named Topfland"
[ "$(uninstall_entry InstallLocation)" = "$windows_install" ] ||
  fail "the Apps entry names another folder: $(uninstall_entry InstallLocation)"
say "installed"

start_program "$wine_run" --prefix="$prefix" "$install/topfland.exe"
main=$(wait_for_window "Topfland, V3.62") || fail "the installed program showed no main window"
expect_files present TOPFLAND.DAT TOPFLAND.IDX RUBRIK.DAT STICHW.DAT BUCH.DAT
# The about box greets the user at start-up; Enter closes it, Alt+F4 ends the program, which
# writes its settings beside the database.
if wait_for_window "Topfland" >/dev/null; then xdotool key Return; sleep 0.3; fi
xdotool windowactivate --sync "$main" key alt+F4
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the installed program did not end"
program_pid=
expect_files present "${database_files[@]}"
before=$(database_sums)
say "the installed program made its database in the install folder"

install
expect_files present "${program_files[@]}"
[ "$(database_sums)" = "$before" ] || fail "installing again changed the database"
say "installed again over it, database kept"

"$wine_run" --prefix="$prefix" "$install/uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself in the temporary folder.
for _ in $(seq 300); do [ -e "$install/uninstall.exe" ] || break; sleep 0.1; done
sleep 0.5
expect_files absent "${program_files[@]}"
[ "$(database_sums)" = "$before" ] || fail "the uninstall changed the database"
[ -z "$(uninstall_entry DisplayName)" ] || fail "the Apps entry is still there"
say "uninstalled, database kept"

# /D= takes the rest of the command line as it stands, blanks and umlauts included, without
# quotes: typed into cmd, as a user would (Wine would quote an argument with blanks).
rm -rf "$odd_install"
"$wine_run" --prefix="$prefix" cmd /c "$(windows_path "$setup") /S /D=C:\\$odd_name" ||
  fail "the silent install into \"$odd_name\" failed with $?"
for file in "${program_files[@]}"; do
  if [ ! -f "$odd_install/$file" ]; then fail "$file is missing in \"$odd_name\""; fi
done
"$wine_run" --prefix="$prefix" "$odd_install/uninstall.exe" /S || fail "the silent uninstall failed"
for _ in $(seq 300); do [ -e "$odd_install/uninstall.exe" ] || break; sleep 0.1; done
sleep 0.5
for file in "${program_files[@]}"; do
  if [ -e "$odd_install/$file" ]; then fail "$file is still in \"$odd_name\""; fi
done
say "installed into and removed from \"$odd_name\""

# The welcome page, with the program's own picture and words; Esc and Yes leave it.
mkdir -p "$shots"
start_program "$wine_run" --prefix="$prefix" "$setup"
welcome=$(wait_for_window "Installation von Topfland V3.62") || fail "the installer showed no window"
sleep 1
import -window "$welcome" "$shots/installer-welcome.png"
xdotool windowactivate --sync "$welcome" key Escape
sleep 0.5
xdotool key Return
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the installer did not end"
program_pid=
say "welcome page photographed"
