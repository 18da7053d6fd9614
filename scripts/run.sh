#!/usr/bin/env bash
# Starts nuvero:  bash scripts/run.sh [BUILD-FOLDER]   (default: build-run, make run's)
#
# The program folder (tolvane.ini, data.mdb, the skin pictures,
# drive_c/LOG.TXT) is NUVERO_HOME, by default the folder data/ of the source
# tree. A new program folder gets the skin pictures and a starter tolvane.ini.
#
# Without a display the till runs on a virtual display (Xvfb, open to this
# user only) that a VNC viewer shows: the VNC server (x11vnc) listens on the
# loopback address 127.0.0.1 only and asks for the password kept in
# <program folder>/vnc/passwd (made at the first such start, readable by its
# owner only). A new till's administrator password is then asked in this
# terminal when there is one.
#
# The tests source the script for its functions.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SKINS="back.gif back2.gif back3.gif back4.gif logo.bmp"
SCREEN="1024x768x24"

say() { echo "nuvero: $*"; }

# Puts what a program folder needs into it when it is missing: the skin
# pictures, and a starter tolvane.ini (a file already there is kept). A new
# folder is its owner's only: it holds the sales and the password hashes.
prepare_home() {
  local home=$1 f
  (
    umask 077
    mkdir -p "$home"
    for f in $SKINS; do
      [ -e "$home/$f" ] || cp "$ROOT/resources/skin/$f" "$home/$f"
    done
    [ -e "$home/tolvane.ini" ] || cp "$ROOT/resources/tolvane.ini" "$home/tolvane.ini"
  )
}

# True when the folder can be Qt's runtime folder: this user's, mode 700.
usable_runtime_dir() {
  [ -n "$1" ] && [ -d "$1" ] && [ -O "$1" ] && [ "$(stat -c %a "$1")" = 700 ]
}

# The VNC password file of the program folder; the first call makes it with
# a random password of eight characters (as many as a VNC password holds).
vnc_password_file() {
  local dir="$1/vnc"
  mkdir -p "$dir" && chmod 700 "$dir"
  if [ ! -s "$dir/passwd" ]; then
    (umask 077 && head -c 6 /dev/urandom | base64 | tr '+/' 'xy' >"$dir/passwd")
  fi
  chmod 600 "$dir/passwd"
  echo "$dir/passwd"
}

# Waits until the file holds a line beginning with the pattern, while the
# process lives; false when it ended first.
wait_for_line() {
  local file=$1 pattern=$2 pid=$3
  until grep -q "$pattern" "$file" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
}

# The display and the VNC server run in a session of their own (setsid), so
# that Ctrl+C in this terminal, or its end, reaches the script and not them:
# the script ends the till first, while its display is still there, and
# then them (clean_up). Started in the background of a script, a program is
# never the leader of its process group, so setsid runs it in place: the
# pid kept is the program's.

# Starts Xvfb on the first free display, open only to the holders of a new
# cookie in $WORK/Xauthority; sets DISPLAY, XAUTHORITY and XVFB_PID.
start_display() {
  local cookie=$(mcookie) number
  export XAUTHORITY="$WORK/Xauthority"
  : >"$XAUTHORITY"
  # The server takes the cookie whatever display the entry names; clients
  # look it up by their display, added once Xvfb has chosen it.
  xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
  setsid Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp -auth "$XAUTHORITY" \
    3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  if ! wait_for_line "$WORK/display" '^[0-9]' "$XVFB_PID"; then
    say "the virtual display could not start:" >&2
    cat "$WORK/xvfb.log" >&2
    return 1
  fi
  number=$(head -n 1 "$WORK/display")
  xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
  export DISPLAY=":$number"
}

# True when something listens on the loopback address at the port.
port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Starts x11vnc on $DISPLAY at the first free port from 5900, listening on
# 127.0.0.1 only; sets VNC_PID and VNC_PORT.
start_vnc() {
  local passwd=$1 log=$2 port
  for port in $(seq 5900 5999); do
    port_in_use "$port" && continue
    : >"$WORK/vnc-port"
    setsid x11vnc -display "$DISPLAY" -localhost -no6 -rfbport "$port" -passwdfile "$passwd" \
      -forever -shared -flag "$WORK/vnc-port" -o "$log" >/dev/null 2>&1 &
    VNC_PID=$!
    if wait_for_line "$WORK/vnc-port" '^PORT=' "$VNC_PID"; then
      VNC_PORT=$port
      return 0
    fi
    wait "$VNC_PID" 2>/dev/null || true  # the port was taken meanwhile: the next one
  done
  say "the VNC server could not start (see $log)" >&2
  return 1
}

# Ends what this run started (by the ids it kept) and removes its files.
# The till first, and waited for while its display is still there: it
# stores the bill typed on before it ends (within a few seconds).
clean_up() {
  if [ -n "${TILL_PID:-}" ]; then
    kill "$TILL_PID" 2>/dev/null || true
    wait "$TILL_PID" 2>/dev/null || true
    TILL_PID=
  fi
  local pids="${VNC_PID:-} ${XVFB_PID:-}" pid
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
  for pid in $pids; do wait "$pid" 2>/dev/null || true; done
}

# Runs the program; its exit status is the script's. The script waits for
# it rather than running it in the foreground, so that a signal to the script
# alone still ends the till and what was started for it. Started in the
# background, the till gets Ctrl+C's SIGINT and Ctrl+\'s SIGQUIT ignored and
# leaves them to the script, which ends it (clean_up).
run_till() {
  env LANG="$LOC" LC_ALL="$LOC" "$BUILD/nuvero" <&0 &
  TILL_PID=$!
  local status=0
  wait "$TILL_PID" || status=$?
  TILL_PID=
  return "$status"
}

main() {
  BUILD=${1:-$ROOT/build-run}
  # The till needs the English (United States) regional setting.
  LOC=${NUVERO_LANG:-en_US.UTF-8}
  export NUVERO_HOME=${NUVERO_HOME:-$ROOT/data}
  prepare_home "$NUVERO_HOME"

  # A private folder of this run: Qt's runtime folder when there is no
  # usable one (Qt warns at every start otherwise), the display's cookie.
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/nuvero-run-XXXXXX")
  trap clean_up EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  usable_runtime_dir "${XDG_RUNTIME_DIR:-}" || export XDG_RUNTIME_DIR="$WORK"

  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    run_till
    return
  fi

  local missing="" tool
  for tool in Xvfb xauth mcookie x11vnc; do command -v "$tool" >/dev/null || missing="$missing $tool"; done
  if [ -n "$missing" ]; then
    say "no display, and what the till needs without one is missing:$missing (run: make setup)" >&2
    return 1
  fi
  say "no display here (DISPLAY is not set): the till starts on a virtual display."
  start_display
  local passwd
  passwd=$(vnc_password_file "$NUVERO_HOME")
  start_vnc "$passwd" "$NUVERO_HOME/vnc/x11vnc.log"
  say "the till is on the virtual display $DISPLAY; a VNC viewer on this machine shows it at"
  say "    localhost:$VNC_PORT   (password: the first line of $passwd)"
  say "from another machine, through SSH:  ssh -L $VNC_PORT:localhost:$VNC_PORT <user>@<this machine>,"
  say "then a VNC viewer there at localhost:$VNC_PORT. Ctrl+C here ends the till."
  # What the till asks before its first window is asked in this terminal.
  if [ -t 0 ]; then export NUVERO_SETUP_PROMPT=terminal; fi
  if [ ! -e "$NUVERO_HOME/data.mdb" ]; then
    if [ -t 0 ]; then
      say "a new till: its administrator password is asked here first."
    else
      say "a new till: its administrator password is asked on the till's screen (through VNC)."
    fi
  fi
  run_till
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  main "$@"
fi
