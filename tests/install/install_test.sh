#!/usr/bin/env bash
# The installed till: installs it into a scratch root and starts it through
# its launcher, as the desktop menu does, up to the login.
#
#   install_test.sh cmake BUILD-FOLDER   installs with cmake --install (DESTDIR)
#   install_test.sh deb PACKAGE.deb      checks the package with lintian and
#                                        installs it with dpkg into the scratch
#                                        root (its maintainer scripts too, run
#                                        without chroot: DPKG_ROOT), then purges it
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
# The system's locale set-up, which installing and purging the package leave as it was.
system_locales() { cat /etc/locale.gen 2>/dev/null; locale -a; ls /usr/lib/locale 2>/dev/null; }
SYSTEM_LOCALES=$(system_locales)
DPKG=(dpkg --root="$ROOT" --force-script-chrootless --force-depends --log=/dev/null)
[ "$(id -u)" = 0 ] || DPKG+=(--force-not-root)
case "${1:-}" in
  cmake)
    DESTDIR=$ROOT cmake --install "$2" --prefix /usr >/dev/null
    ;;
  deb)
    PACKAGE=$2
    depends=$(dpkg-deb -f "$PACKAGE" Depends)
    echo "Depends: $depends"
    # Run-time packages only: no compiler, headers or test tools.
    if echo "$depends" | tr ',' '\n' | grep -Eq -- '-dev\b|gtest|gmock|benchmark|cmake'; then
      fail "the package depends on build or test packages: $depends"
    fi
    echo "$depends" | grep -Eq '(^|, )locales($|[ ,])' || fail "the package does not depend on locales"
    grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt's widgets"
    dpkg-deb -f "$PACKAGE" Maintainer | grep -Eq '<[^@ ]+@[^@ ]+>$' || fail "the package's Maintainer has no e-mail address"
    # Debian's own checks: neither errors nor warnings, and no binary built
    # without hardening (those tags are only informational to lintian).
    command -v lintian >/dev/null || fail "lintian is not installed (bash scripts/setup.sh package)"
    lintian --fail-on error,warning --display-info --tag-display-limit 0 "$PACKAGE" >"$SCRATCH/lintian.log" 2>&1 ||
      { grep -v 'running with root privileges' "$SCRATCH/lintian.log" >&2; fail "lintian found faults in the package"; }
    if grep ': hardening-' "$SCRATCH/lintian.log" >&2; then fail "lintian found binaries built without hardening"; fi
    # Installed as dpkg installs it, maintainer scripts and all, into the scratch root.
    mkdir -p "$ROOT/var/lib/dpkg/info" "$ROOT/var/lib/dpkg/updates"
    touch "$ROOT/var/lib/dpkg/status" "$ROOT/var/lib/dpkg/available"
    "${DPKG[@]}" --install "$PACKAGE" >"$SCRATCH/dpkg.log" 2>&1 || { cat "$SCRATCH/dpkg.log" >&2; fail "dpkg could not install the package"; }
    [ -s "$ROOT/usr/lib/nuvero/locale/en_US.UTF-8/LC_CTYPE" ] || fail "the postinst did not make the locale in /usr/lib/nuvero/locale"
    [ "$(system_locales)" = "$SYSTEM_LOCALES" ] || fail "installing the package changed the system's locale set-up"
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
DESKTOP=$ROOT/usr/share/applications/nuvero.desktop
grep -q '^Exec=nuvero$' "$DESKTOP" || fail "no desktop entry starting nuvero"
grep -q '^Icon=nuvero$' "$DESKTOP" || fail "the desktop entry names no icon"
for size in 16 22 24 32 48 64 128 256; do
  icon=$ROOT/usr/share/icons/hicolor/${size}x$size/apps/nuvero.png
  # A PNG's header chunk holds its width and height.
  [ "$(od -An -tx1 -j12 -N12 "$icon" 2>/dev/null | tr -d ' \n')" = "$(printf '49484452%08x%08x' "$size" "$size")" ] ||
    fail "no icon of $size pixels"
done
grep -q '<svg' "$ROOT/usr/share/icons/hicolor/scalable/apps/nuvero.svg" || fail "no scalable icon"
grep -q '^\.TH NUVERO 1' <<<"$(zcat "$ROOT/usr/share/man/man1/nuvero.1.gz")" || fail "no manual page nuvero(1)"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$ROOT/usr/share/doc/nuvero/copyright" || fail "no machine-readable copyright file"
grep -q '^nuvero (' <<<"$(zcat "$ROOT/usr/share/doc/nuvero/changelog.gz" | sed -n 1p)" || fail "no changelog"

# The libraries are the package's own, in its folder, found without LD_LIBRARY_PATH.
libs=$(env -u LD_LIBRARY_PATH ldd "$PROGRAM")
if grep -q 'not found' <<<"$libs"; then fail "libraries not found: $libs"; fi
for lib in libtolbase.so libtolplatform.so; do
  where=$(echo "$libs" | awk -v l="$lib" '$1 == l { print $3 }')
  [ -n "$where" ] && [ "$(readlink -f "$where")" = "$(readlink -f "$ROOT/usr/lib/nuvero/$lib")" ] || fail "$lib is taken from '$where', not from /usr/lib/nuvero"
done
if ls "$ROOT"/usr/lib/*.so* >/dev/null 2>&1; then fail "libraries lie in /usr/lib itself: $(ls "$ROOT"/usr/lib/*.so*)"; fi

USER_HOME=$SCRATCH/home
RUNTIME=$SCRATCH/runtime
mkdir -p "$USER_HOME" && mkdir -m 700 "$RUNTIME"
# A desktop session's environment, nothing of this one's.
TILL_ENV=(env -i PATH="$PATH" HOME="$USER_HOME" XDG_RUNTIME_DIR="$RUNTIME"
  LANG=id_ID.UTF-8 LC_ALL=id_ID.UTF-8 QT_QPA_PLATFORM=offscreen
  QT_LOGGING_RULES=qt.widgets.painting=true QT_FORCE_STDERR_LOGGING=1)

# Waits until the file holds the text, while the till runs: two minutes
# at most, a guard against a hanging test on a machine however loaded.
wait_for() {
  local file=$1 text=$2 end=$((SECONDS + 120))
  while ((SECONDS < end)); do
    grep -qF -- "$text" "$file" 2>/dev/null && return 0
    kill -0 "$TILL_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "--- what the till said:" >&2
  grep -v '^qt\.widgets\.painting' "$file" >&2 || true
  fail "the till did not come to: $text"
}

# --help and --version print and end: no display is needed, no program folder is made.
help=$(env -i PATH="$PATH" HOME="$USER_HOME" "$LAUNCHER" --help 2>&1) || fail "nuvero --help failed: $help"
[[ "$help" == "Usage: nuvero "* ]] || fail "nuvero --help printed: $help"
version=$(env -i PATH="$PATH" HOME="$USER_HOME" "$LAUNCHER" --version 2>&1) || fail "nuvero --version failed: $version"
[[ "$version" =~ ^nuvero\ [0-9]+(\.[0-9]+)+$ ]] || fail "nuvero --version printed: $version"
[ ! -e "$USER_HOME/.local" ] || fail "nuvero --help or --version made a program folder"
# A wrong command line: the usage, and the status 2 that nuvero(1) names.
for wrong in --bogus -v; do
  status=0
  said=$(env -i PATH="$PATH" HOME="$USER_HOME" "$LAUNCHER" "$wrong" 2>&1 </dev/null) || status=$?
  [ "$status" = 2 ] || fail "nuvero $wrong ended with $status: $said"
  grep -q '^Usage: nuvero ' <<<"$said" || fail "nuvero $wrong printed no usage: $said"
  # Nothing is made for a line the program refuses, nor in a folder NUVERO_HOME names.
  status=0
  env -i PATH="$PATH" HOME="$USER_HOME" NUVERO_HOME="$SCRATCH/wrong-home" "$LAUNCHER" "$wrong" >/dev/null 2>&1 </dev/null || status=$?
  [ "$status" = 2 ] || fail "nuvero $wrong with NUVERO_HOME ended with $status"
done
[ ! -e "$USER_HOME/.local" ] && [ ! -e "$SCRATCH/wrong-home" ] || fail "a wrong command line made a program folder"

# A program folder that cannot be made (its parent is a file, which stops
# root too): the launcher says why and ends with 1. Started from the desktop
# menu (a display, no terminal), it shows the message in a window too.
touch "$SCRATCH/a-file"
BAD_HOME=$SCRATCH/a-file/till
status=0
env -i PATH="$PATH" HOME="$USER_HOME" NUVERO_HOME="$BAD_HOME" "$LAUNCHER" </dev/null >"$SCRATCH/bad.log" 2>&1 || status=$?
[ "$status" = 1 ] || fail "the launcher ended with $status on a program folder it cannot make"
grep -q "^nuvero: Folder program $BAD_HOME tidak dapat dibuat: " "$SCRATCH/bad.log" ||
  fail "the launcher did not say that the program folder cannot be made: $(cat "$SCRATCH/bad.log")"
"${TILL_ENV[@]}" NUVERO_HOME="$BAD_HOME" "$LAUNCHER" </dev/null >"$SCRATCH/bad-menu.log" 2>&1 &
TILL_PID=$!
wait_for "$SCRATCH/bad-menu.log" 'QMessageBox('
stop_till
grep -q "^nuvero: Folder program $BAD_HOME tidak dapat dibuat: " "$SCRATCH/bad-menu.log" ||
  fail "the launcher started from the menu did not say that the program folder cannot be made"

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
TILL_LOCPATH=$(tr '\0' '\n' <"/proc/$TILL_PID/environ" | sed -n 's/^LOCPATH=//p')
stop_till
if grep -q 'QMessageBox(' "$SCRATCH/second.log"; then fail "the till showed a message box on its way to the login"; fi
# Started from a terminal or the menu, on a system without en_US.UTF-8 of its
# own too, the launcher says nothing of the locale it sets (bash warns when a
# script sets one the system lacks). The shell that script(1) runs the first
# start in may still warn of the desktop's own locale, which is not the till's.
for log in first second; do
  if grep -F 'cannot change locale (en_US.UTF-8)' "$SCRATCH/$log.log" >&2; then
    fail "the start from the launcher warned of the locale"
  fi
done
[ ! -e "$HOME_FOLDER" ] || fail "a program folder was made in ~/.local/share although NUVERO_HOME names one"
if [ "$1" = deb ]; then
  # The till ran on the package's locale, which the C library takes.
  [ "$(readlink -f "$TILL_LOCPATH")" = "$(readlink -f "$ROOT/usr/lib/nuvero/locale")" ] || fail "the till ran with LOCPATH='$TILL_LOCPATH'"
  charmap=$(LOCPATH=$TILL_LOCPATH LC_ALL=en_US.UTF-8 locale charmap 2>&1)
  [ "$charmap" = UTF-8 ] || fail "the package's locale en_US.UTF-8 does not load: $charmap"
  # A purge takes everything the package and its scripts made, and leaves the system's locale set-up.
  "${DPKG[@]}" --purge nuvero >"$SCRATCH/dpkg.log" 2>&1 || { cat "$SCRATCH/dpkg.log" >&2; fail "dpkg could not purge the package"; }
  left=$(cd "$ROOT" && find . -path ./var/lib/dpkg -prune -o ! -type d -print -o -path './usr/lib/nuvero*' -print)
  [ -z "$left" ] || fail "the purge left: $left"
  [ "$(system_locales)" = "$SYSTEM_LOCALES" ] || fail "the package changed the system's locale set-up"
  echo "the package installed and purged cleanly"
fi
echo "the installed till started up to the login"
