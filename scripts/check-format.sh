#!/usr/bin/env bash
# The C++ sources and headers of the tree laid out as .clang-format says.
#
#   bash scripts/check-format.sh         names every file laid out otherwise; fails if there is one
#   bash scripts/check-format.sh --fix   lays those files out
#
# The layout depends on the clang-format version: this one is Debian 12's (14).
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=$(command -v clang-format-14 || true)
if [ -z "$CLANG_FORMAT" ]; then
  echo "clang-format-14 is missing: bash scripts/setup.sh test" >&2
  exit 2
fi
list() { git ls-files -z '*.cpp' '*.h'; }
if [ "${1:-}" = "--fix" ]; then
  list | xargs -0 -n 64 -P 4 "$CLANG_FORMAT" -i
  exit 0
fi
bad=$(list | xargs -0 -n 64 -P 4 "$CLANG_FORMAT" --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "Laid out otherwise than .clang-format says (bash scripts/check-format.sh --fix):" >&2
  echo "$bad" >&2
  exit 1
fi
echo "$(list | tr -cd '\0' | wc -c) files laid out as .clang-format says"
