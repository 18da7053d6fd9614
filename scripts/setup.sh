#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing.
#
#   bash scripts/setup.sh run       building and running the till (make run)
#   bash scripts/setup.sh package   the above, and the tools that make and check
#                                   the Debian package (make package)
#   bash scripts/setup.sh test      all of the above, and the tests' tools (make test)
set -euo pipefail

# Building the program and running it.
# libxlsxwriter, libzip and expat: writing and reading .xlsx spreadsheets (platform/office);
# libpq-dev and libssl-dev: the PostgreSQL provider; postgresql-client-15: pg_dump, the backup command of a
# till whose database is on a server;
# libxcb1-dev: the till keeps the bill typed on when its X display goes;
# xvfb, xauth and x11vnc: the till on a machine without a display (scripts/run.sh).
RUN_PKGS="build-essential cmake ninja-build pkg-config libsqlite3-dev libsodium-dev
          qt6-base-dev libgl1-mesa-dev libxlsxwriter-dev libzip-dev libexpat1-dev libpq-dev libssl-dev postgresql-client-15
          libxcb1-dev xvfb xauth x11vnc"

# Making the Debian package and checking it: dpkg-dev (dpkg-shlibdeps) and lintian.
PACKAGE_PKGS="dpkg-dev lintian"

# The tests and the benchmarks.
# python3-openpyxl: the tests read the till's exported workbooks with a reader of its own;
# postgresql-15: the tests' throwaway server (scripts/pg-test-server.sh; citext comes with it);
# clang-format-14: the layout check of the sources (scripts/check-format.sh).
TEST_PKGS="libgtest-dev libgmock-dev libbenchmark-dev python3-openpyxl postgresql-15 clang-format-14"

case "${1:-run}" in
  run) PKGS=$RUN_PKGS ;;
  package) PKGS="$RUN_PKGS $PACKAGE_PKGS" ;;
  test) PKGS="$RUN_PKGS $PACKAGE_PKGS $TEST_PKGS" ;;
  *)
    echo "usage: $0 [run|package|test]" >&2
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
  # The tests start a server of their own; the package makes and starts no cluster of its own.
  if [[ "$missing" == *postgresql-15* ]]; then
    $SUDO mkdir -p /etc/postgresql-common/createcluster.d
    echo "create_main_cluster = false" | $SUDO tee /etc/postgresql-common/createcluster.d/nuvero.conf >/dev/null
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
