# Sourced by the GUI test scripts that drive whole programs under Wine.

# use_shared_display WINE_RUN PREFIX: points DISPLAY at the prefix's shared display,
# starting one when none runs (started_display=1 then, for stop_started_display).
started_display=0
use_shared_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  if ! { [ -f "$2/shared-display" ] && read -r _ xvfb_pid _ <"$2/shared-display" &&
         kill -0 "$xvfb_pid" 2>/dev/null; }; then
    "$1" --prefix="$2" --start-display
    started_display=1
  fi
  read -r DISPLAY _ <"$2/shared-display"
  export DISPLAY
}

# stop_started_display WINE_RUN PREFIX: stops the display use_shared_display started.
stop_started_display() {
  if ((started_display)); then
    "$1" --prefix="$2" --stop-display
  fi
}

# end_session_on_exit WINE_RUN PREFIX: when the script ends, however it ends, the program it
# started and the display use_shared_display started are ended too.
end_session_on_exit() {
  session_wine_run=$1 session_prefix=$2
  trap 'stop_started_program; stop_started_display "$session_wine_run" "$session_prefix"' EXIT
}

# windows_path PATH: the path as a program under Wine sees it, on drive Z:.
windows_path() { echo "Z:$1" | tr / '\\'; }

# start_program COMMAND...: starts the program in a process group of its own, with its id
# (which is the group's) in program_pid, so that stop_started_program ends the Windows
# program itself too, not only the wine-run.sh in front of it. An orphan left running would
# keep the output open and the test waiting long after the script ended.
program_pid=
start_program() {
  setsid "$@" &
  program_pid=$!
}

# stop_started_program: ends the program whose process id the script left in program_pid,
# with its process group, if it still runs.
stop_started_program() {
  [ -n "$program_pid" ] || return 0
  kill -TERM -- "-$program_pid" 2>/dev/null || kill -TERM "$program_pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 -- "-$program_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$program_pid" 2>/dev/null || true
}

# Waits until a visible window with exactly this title exists, other than the one given
# second, for at most the tenths of seconds given third; prints its id.
wait_for_window() {
  local id
  for _ in $(seq "${3:-300}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" |
      head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until the window of this id is the active one, for at most the tenths of seconds
# given second; fails when it does not become active.
wait_until_active() {
  for _ in $(seq "${2:-100}"); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# close_about_box MAIN: the about box greets the user once the main window of this id is on
# screen, with the keyboard, and Enter closes it; when it does not, prints why and fails.
close_about_box() {
  local about_box
  about_box=$(wait_for_window "Topfland" "$1") || { echo "no about box at start-up"; return 1; }
  wait_until_active "$about_box" ||
    { echo "the about box at start-up is not the active window"; return 1; }
  xdotool key Return
  wait_until_gone "Topfland" 300 ||
    { echo "Enter did not close the about box at start-up"; return 1; }
}

# Waits until no visible window with exactly this title is left, for at most the tenths of
# seconds given second; fails when one is still there.
wait_until_gone() {
  for _ in $(seq "${2:-1200}"); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
