#!/usr/bin/env bash
# Starts nuvero. Without a display it runs under a virtual one (xvfb-run).
# The program folder (tolvane.ini, data.mdb, the skin pictures, drive_c/LOG.TXT)
# is NUVERO_HOME, by default the folder data/ of the source tree; the skin
# pictures are put there when it has none.
set -euo pipefail
BUILD=${1:-build}
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
# The till needs the English (United States) regional setting.
LOC=${NUVERO_LANG:-en_US.UTF-8}
export NUVERO_HOME=${NUVERO_HOME:-$ROOT/data}
mkdir -p "$NUVERO_HOME"
for f in back.gif back2.gif back3.gif back4.gif logo.bmp; do
  [ -e "$NUVERO_HOME/$f" ] || cp "$ROOT/resources/skin/$f" "$NUVERO_HOME/$f"
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec env LANG="$LOC" LC_ALL="$LOC" xvfb-run -a "$BUILD/nuvero"
fi
exec env LANG="$LOC" LC_ALL="$LOC" "$BUILD/nuvero"
