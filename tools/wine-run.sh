#!/usr/bin/env bash
# Runs a Windows program under Wine the way the tests and `make run` need it.
#
#   wine-run.sh --prefix=DIR PROGRAM [ARGS...]   run PROGRAM, exit with its exit code
#   wine-run.sh --prefix=DIR --prepare           only create the Wine prefix
#   wine-run.sh --prefix=DIR --start-display     start a shared Xvfb + openbox for DIR
#   wine-run.sh --prefix=DIR --stop-display      end Wine and that display again
#
# - DIR is a private Wine prefix, created once (wineboot -u), without the Mono and Gecko
#   installers and without the crash dialog; later calls only use it.
# - The German locale gives Wine the ANSI code page 1252 and the OEM code page 850.
# - Without DISPLAY the call uses the display started with --start-display, or starts a
#   private Xvfb with openbox for its own length (and then waits for Wine to end).
# - Wine writes "\r\n"; the carriage returns are taken out of the program's standard output.
set -euo pipefail

prefix=
action=run
while (($#)); do
  case $1 in
    --prefix=*) prefix=${1#--prefix=}; shift ;;
    --prepare) action=prepare; shift ;;
    --start-display) action=start-display; shift ;;
    --stop-display) action=stop-display; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ -n "$prefix" ] || { echo "wine-run: --prefix=DIR is required" >&2; exit 2; }
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
# Wine and openbox keep their own files under HOME; keep them out of the user's.
export HOME=$prefix/home XDG_CONFIG_HOME=$prefix/home/.config XDG_CACHE_HOME=$prefix/home/.cache
mkdir -p "$HOME"

shared_display_file=$prefix/shared-display

# Starts Xvfb and openbox in the background; prints "DISPLAY XVFB_PID WM_PID".
launch_display() {
  local number_file
  number_file=$(mktemp "$prefix/display.XXXXXX")
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" \
    </dev/null >/dev/null 2>&1 &
  local xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  local number
  number=$(tr -dc 0-9 <"$number_file")
  rm -f "$number_file"
  if [ -z "$number" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    echo "wine-run: Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$number setsid openbox --sm-disable </dev/null >/dev/null 2>&1 &
  local wm_pid=$!
  echo ":$number $xvfb_pid $wm_pid"
}

stop_processes() {
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
}

use_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  if [ -f "$shared_display_file" ]; then
    local display xvfb_pid wm_pid
    read -r display xvfb_pid wm_pid <"$shared_display_file"
    if kill -0 "$xvfb_pid" 2>/dev/null; then
      export DISPLAY=$display
      return 0
    fi
  fi
  local display xvfb_pid wm_pid
  read -r display xvfb_pid wm_pid < <(launch_display)
  export DISPLAY=$display
  # Wine's desktop process lives on this display: let Wine end before the display does.
  trap 'wineserver -w 2>/dev/null || true; stop_processes '"$wm_pid $xvfb_pid" EXIT
}

prepare_prefix() {
  local ready=$prefix/.topfland-prefix-ready
  [ -f "$ready" ] && return 0
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$ready" ]; then
    echo "wine-run: creating the Wine prefix $prefix (once)" >&2
    # Only a prefix that wineboot finished is marked ready; a failed one is tried again
    # by the next call instead of failing every program later in obscure ways.
    if ! wineboot -u >"$prefix/wineboot.log" 2>&1; then
      echo "wine-run: wineboot -u failed for $prefix (see $prefix/wineboot.log)" >&2
      flock -u 9
      return 1
    fi
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1
    wineserver -w
    touch "$ready"
  fi
  flock -u 9
}

case $action in
  start-display)
    [ -n "${DISPLAY:-}" ] && exit 0
    launch_display >"$shared_display_file"
    # Wine's server and desktop process would inherit the caller's output and keep it
    # open for seconds after each program; started here, they hold /dev/null instead.
    read -r display _ <"$shared_display_file"
    # A persistent server started first would keep the prefix's creation waiting for it.
    DISPLAY=$display prepare_prefix
    wineserver -p </dev/null >/dev/null 2>&1
    DISPLAY=$display wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    exit 0
    ;;
  stop-display)
    wineserver -k 2>/dev/null || true
    if [ -f "$shared_display_file" ]; then
      read -r _ xvfb_pid wm_pid <"$shared_display_file"
      stop_processes "$wm_pid" "$xvfb_pid"
      rm -f "$shared_display_file"
    fi
    exit 0
    ;;
  prepare)
    use_display
    prepare_prefix
    exit 0
    ;;
esac

(($#)) || { echo "wine-run: no program given" >&2; exit 2; }
# Listing the tests of a test program opens no window and needs no display.
[[ " $* " == *" --gtest_list_tests "* ]] || use_display
prepare_prefix
set +e
wine "$@" | tr -d '\r'
status=${PIPESTATUS[0]}
exit "$status"
