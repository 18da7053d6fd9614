#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing.
#
#   bash scripts/setup.sh run    building and running the till (make run)
#   bash scripts/setup.sh test   the above, and the tests' and the package's
#                                tools (make test, make package)
set -euo pipefail

# Building the program and running it.
# libxlsxwriter, libzip and pugixml: writing and reading .xlsx spreadsheets (platform/office);
# xvfb, xauth and x11vnc: the till on a machine without a display (scripts/run.sh).
RUN_PKGS="build-essential cmake ninja-build pkg-config libsqlite3-dev libsodium-dev
          qt6-base-dev libgl1-mesa-dev libxlsxwriter-dev libzip-dev libpugixml-dev
          xvfb xauth x11vnc"

# The tests, the benchmarks and the Debian package (dpkg-dev: dpkg-shlibdeps).
# python3-openpyxl: the tests read the till's exported workbooks with a reader of its own.
TEST_PKGS="libgtest-dev libgmock-dev libbenchmark-dev python3-openpyxl dpkg-dev"

case "${1:-run}" in
  run) PKGS=$RUN_PKGS ;;
  test) PKGS="$RUN_PKGS $TEST_PKGS" ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
