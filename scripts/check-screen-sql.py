#!/usr/bin/env python3
"""Checks that the sale screen speaks no SQL of its own.

The till's windows (pos/till/screen) call the till's commands and queries in
pos/till/store, which alone hold the till's statements. This fails when a
source of the screen holds the text of a statement (a string literal that
begins a SELECT, INSERT, UPDATE or DELETE) or runs one itself (Execute,
OpenRecordset, a recordset of its own, SQLINTO, the row reader and writer).

    python3 scripts/check-screen-sql.py [FOLDER]

FOLDER is pos/till/screen of the tree this script lies in unless given.
Prints each offending line; the exit status is 1 when there is one.
"""
import os
import re
import sys

# A string literal whose text begins a statement ("select ...", "delete * from").
STATEMENT = re.compile(r'"\s*(select|insert\s+into|update\s+\S+\s+set|delete)\b', re.I)
# A call that runs a statement on a connection, or a recordset of its own.
RUNS = re.compile(r"\b(Execute|OpenRecordset|SQLINTO|UpdateRow|InsertRow)\s*\(|\bRowReader\b|\bRecordset::Create\b")
COMMENT = re.compile(r'^\s*//')


def offences(folder):
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    if COMMENT.match(line):
                        continue
                    if STATEMENT.search(line) or RUNS.search(line):
                        yield f"{path}:{number}: {line.strip()}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "pos", "till", "screen")
    if not os.path.isdir(folder):
        print(f"no such folder: {folder}")
        return 1
    found = list(offences(folder))
    for line in found:
        print(line)
    if found:
        print("The sale screen runs SQL of its own: move the statement to a command or query in pos/till/store.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
