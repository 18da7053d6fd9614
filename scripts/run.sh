#!/usr/bin/env bash
# Starts nuvero. Without a display it runs under a virtual one (xvfb-run).
set -euo pipefail
BUILD=${1:-build}
export LANG=${NUVERO_LANG:-en_US.UTF-8}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$BUILD/nuvero"
fi
exec "$BUILD/nuvero"
