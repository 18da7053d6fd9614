#!/usr/bin/env bash
# The installed till: installs it into a scratch root and starts it through
# its launcher, as the desktop menu does, up to the login.
#
#   install_test.sh cmake BUILD-FOLDER   installs with cmake --install (DESTDIR)
#   install_test.sh deb PACKAGE.deb      unpacks the Debian package (dpkg -x)
#
# The till runs offscreen with an Indonesian desktop's locale and no program
# folder yet. Qt's painting log names every window drawn: that shows how far
# the start got.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The ids of the process's children (from /proc, as every system has it).
children_of() {
  local stat line fields
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    read -ra fields <<<"${line##*) }"  # after the command's name: state, parent, ...
    [ "${fields[1]}" = "$1" ] && echo "${stat//[^0-9]/}"
  done
  return 0
}

# Ends the process and every process under it (script starts the till in a
# session of its own, which a signal to script alone may not reach).
end_tree() {
  local child
  for child in $(children_of "$1"); do end_tree "$child"; done
  kill "$1" 2>/dev/null || true
}

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/nuvero-install-XXXXXX")
TILL_PID=
stop_till() {
  if [ -n "$TILL_PID" ]; then
    end_tree "$TILL_PID"
    wait "$TILL_PID" 2>/dev/null || true
    TILL_PID=
  fi
}
clean_up() {
  stop_till
  rm -rf "$SCRATCH"
}
trap clean_up EXIT

ROOT=$SCRATCH/root
case "${1:-}" in
  cmake)
    DESTDIR=$ROOT cmake --install "$2" --prefix /usr >/dev/null
    ;;
  deb)
    dpkg -x "$2" "$ROOT"
    depends=$(dpkg-deb -f "$2" Depends)
    echo "Depends: $depends"
    # Run-time packages only: no compiler, headers or test tools.
    if echo "$depends" | tr ',' '\n' | grep -Eq -- '-dev\b|gtest|gmock|benchmark|cmake'; then
      fail "the package depends on build or test packages: $depends"
    fi
    echo "$depends" | grep -Eq '(^|, )locales($|[ ,])' || fail "the package does not depend on locales"
    echo "$depends" | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt's widgets"
    dpkg-deb -I "$2" postinst | grep -q locale-gen || fail "the package's postinst does not make the locale"
    ;;
  *)
    echo "usage: $0 cmake BUILD-FOLDER | deb PACKAGE.deb" >&2
    exit 2
    ;;
esac

LAUNCHER=$ROOT/usr/bin/nuvero
PROGRAM=$ROOT/usr/libexec/nuvero/nuvero
[ -x "$LAUNCHER" ] || fail "no launcher at /usr/bin/nuvero"
[ -x "$PROGRAM" ] || fail "no program at /usr/libexec/nuvero/nuvero"
grep -q '^Exec=nuvero$' "$ROOT/usr/share/applications/nuvero.desktop" || fail "no desktop entry starting nuvero"

# The libraries are the installed ones, found without LD_LIBRARY_PATH.
libs=$(env -u LD_LIBRARY_PATH ldd "$PROGRAM")
if echo "$libs" | grep -q 'not found'; then fail "libraries not found: $libs"; fi
for lib in libtolbase.so libtolplatform.so; do
  where=$(echo "$libs" | awk -v l="$lib" '$1 == l { print $3 }')
  case "$where" in "$ROOT"/*) ;; *) fail "$lib is taken from '$where', not from the installed tree" ;; esac
done

USER_HOME=$SCRATCH/home
RUNTIME=$SCRATCH/runtime
mkdir -p "$USER_HOME" && mkdir -m 700 "$RUNTIME"
# A desktop session's environment, nothing of this one's.
TILL_ENV=(env -i PATH="$PATH" HOME="$USER_HOME" XDG_RUNTIME_DIR="$RUNTIME"
  LANG=id_ID.UTF-8 LC_ALL=id_ID.UTF-8 QT_QPA_PLATFORM=offscreen
  QT_LOGGING_RULES=qt.widgets.painting=true QT_FORCE_STDERR_LOGGING=1)

# Waits until the file holds the text, while the till runs (20 s at most).
wait_for() {
  local file=$1 text=$2 i
  for ((i = 0; i < 200; i++)); do
    grep -qF -- "$text" "$file" 2>/dev/null && return 0
    kill -0 "$TILL_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "--- what the till said:" >&2
  grep -v '^qt\.widgets\.painting' "$file" >&2 || true
  fail "the till did not come to: $text"
}

# The first start: the launcher makes the per-user program folder, the till
# asks for the administrator password (in the terminal, as when started
# from one), then shows its splash and asks whether to show the background
# window, a question of the first start.
mkfifo "$SCRATCH/keys"
"${TILL_ENV[@]}" NUVERO_SETUP_PROMPT=terminal script -qfec "$(printf '%q' "$LAUNCHER")" /dev/null \
  <"$SCRATCH/keys" >"$SCRATCH/first.log" 2>&1 &
TILL_PID=$!
exec 3>"$SCRATCH/keys"
wait_for "$SCRATCH/first.log" "password administrator yang baru"
echo "kasir123" >&3
wait_for "$SCRATCH/first.log" "sekali lagi"
echo "kasir123" >&3
wait_for "$SCRATCH/first.log" "Password tersimpan"
wait_for "$SCRATCH/first.log" 'QMessageBox('
stop_till
exec 3>&-

HOME_FOLDER=$USER_HOME/.local/share/nuvero
[ -d "$HOME_FOLDER" ] || fail "no program folder at ~/.local/share/nuvero"
[ "$(stat -c %a "$HOME_FOLDER")" = 700 ] || fail "the program folder is not its owner's only"
for f in back.gif back2.gif back3.gif back4.gif logo.bmp data.mdb; do
  [ -s "$HOME_FOLDER/$f" ] || fail "the program folder has no $f"
done
grep -qx 'AskAdminPassForExit=True' "$HOME_FOLDER/tolvane.ini" || fail "the program folder did not get the starter tolvane.ini"
grep -q '^Admin Password=\$argon2id\$' "$HOME_FOLDER/tolvane.ini" || fail "the administrator password was not stored"

# The next start, on a folder named by NUVERO_HOME, answered "no background
# window": past the splash's regional check to the login.
OTHER=$SCRATCH/till2
mv "$HOME_FOLDER" "$OTHER"
sed -i 's/^\[POS\]$/[POS]\nBackground=False/' "$OTHER/tolvane.ini"
"${TILL_ENV[@]}" NUVERO_HOME="$OTHER" "$LAUNCHER" </dev/null >"$SCRATCH/second.log" 2>&1 &
TILL_PID=$!
wait_for "$SCRATCH/second.log" 'name="frmLogin"'
stop_till
if grep -q 'QMessageBox(' "$SCRATCH/second.log"; then fail "the till showed a message box on its way to the login"; fi
[ ! -e "$HOME_FOLDER" ] || fail "a program folder was made in ~/.local/share although NUVERO_HOME names one"
echo "the installed till started up to the login"
