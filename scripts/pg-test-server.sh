#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests: listens only on a unix socket
# in a private folder (no TCP), runs as an unprivileged user, lives in the
# build tree.
#   pg-test-server.sh start <folder> <tolbase-mkdb> [durable]   initdb once, start, make the template database
#   pg-test-server.sh stop <folder>
# Without `durable` the server never waits for the disk (fsync off): a
# test's scratch data never has to outlive a power cut. With it, the server
# flushes as a till's server does, for the benchmarks, whose connections
# then choose per session whether a commit waits for its flush.
# The tests find the socket folder <folder>/socket and the database user
# "tolbase"; each test program copies the template database "tolbase_template".
# The cluster itself lives in a folder of the system's temporary folder named
# after <folder>: the server's user may not reach into the build tree (a
# clone under /root), and a unix socket's path has to stay short.
set -euo pipefail
cmd=${1:?start or stop}
root=$(realpath -m "${2:?folder}")
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/pg_ctl" ] || { echo "pg-test-server: PostgreSQL is not installed (scripts/setup.sh)" >&2; exit 1; }

# PostgreSQL refuses to run as root: the server runs as a system user of its own.
as_owner() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  owner=nuvero-pgtest
  id -u "$owner" >/dev/null 2>&1 ||
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$owner"
  as_owner() { runuser -u "$owner" -- "$@"; }
fi

home=${TMPDIR:-/tmp}/nuvero-pgtest-$(id -u)-$(printf '%s' "$root" | md5sum | cut -c1-12)
data=$home/data
sock=$home/socket
case "$cmd" in
start)
  mkdir -p "$root"
  # The folder is this run's own: never one another user has put there.
  if [ -e "$home" ] || [ -L "$home" ]; then
    [ ! -L "$home" ] && [ -d "$home" ] && [ "$(stat -c %U "$home")" = "${owner:-$(id -un)}" ] ||
      { echo "pg-test-server: $home is not this run's own folder" >&2; exit 1; }
  else
    mkdir -m 700 "$home"
    [ "$(id -u)" -eq 0 ] && chown "$owner:" "$home"
  fi
  # A cluster left running by a run that was cut short is stopped first.
  [ -f "$data/postmaster.pid" ] && as_owner "$bin/pg_ctl" -D "$data" -m immediate stop >/dev/null 2>&1 || true
  if [ ! -f "$data/PG_VERSION" ]; then
    as_owner "$bin/initdb" -D "$data" -U tolbase -A trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
  fi
  as_owner mkdir -p "$sock"
  chmod 700 "$sock"
  [ -L "$root/socket" ] || rm -rf "$root/socket"
  ln -sfn "$sock" "$root/socket"
  # No TCP at all; a deadlock a test makes on purpose is found within a tenth of a second.
  flush="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  [ "${4:-}" = durable ] && flush=""
  # The server is waited for as long as a loaded machine takes (not pg_ctl's minute).
  as_owner "$bin/pg_ctl" -D "$data" -s -w -t 600 -l "$home/server.log" \
    -o "-c listen_addresses='' -c unix_socket_directories='$sock' $flush \
        -c max_connections=200 -c shared_buffers=64MB -c deadlock_timeout=100ms" start
  # The template database, made again at each start from the schema of this build.
  psql() { PGOPTIONS="-c client_min_messages=warning" "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$sock" -U tolbase -d postgres "$@"; }
  psql -c "DROP DATABASE IF EXISTS tolbase_template (FORCE)" -c "CREATE DATABASE tolbase_template"
  if [ -n "${3:-}" ]; then
    "$3" "Provider=PostgreSQL;Host=$sock;Database=tolbase_template;User ID=tolbase" --force >/dev/null
  fi
  ;;
stop)
  [ -f "$data/postmaster.pid" ] && as_owner "$bin/pg_ctl" -D "$data" -s -t 600 -m fast stop
  ;;
*)
  echo "pg-test-server.sh start|stop <folder> [tolbase-mkdb [durable]]" >&2
  exit 2
  ;;
esac
