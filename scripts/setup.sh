#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing.
set -euo pipefail
# xvfb, xauth and x11vnc: the till on a machine without a display (scripts/run.sh).
# libxlsxwriter, libzip and expat: writing and reading .xlsx spreadsheets (platform/office);
# python3-openpyxl: the tests read the till's exported workbooks with a reader of its own.
# libpq-dev: the PostgreSQL provider; postgresql-15: the tests' throwaway server
# (scripts/pg-test-server.sh; citext comes with it). postgresql-client-15: pg_dump, the
# backup command of a till whose database is on a server (a run-time package).
PKGS="build-essential cmake ninja-build pkg-config libsqlite3-dev libsodium-dev
      qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11vnc
      libxlsxwriter-dev libzip-dev libexpat1-dev python3-openpyxl libpq-dev postgresql-15
      postgresql-client-15"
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
