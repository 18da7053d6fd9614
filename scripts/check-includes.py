#!/usr/bin/env python3
"""Checks that every source and header of the tree includes what it uses.

The build compiles sources in unity batches, where a source also sees what the
sources before it in its batch included: a missing include goes unnoticed
there until the batches change. This compiles each source of the build alone,
and each header alone (a file that includes only it), with its target's
flags, checking syntax only (no code is made).

    python3 scripts/check-includes.py BUILD-FOLDER [JOBS]

BUILD-FOLDER is a configured and built build folder (its compile_commands.json,
and the moc files that some tests include). Prints each file that does not
compile alone with the compiler's first lines about it; the exit status is 1
when there is one.
"""
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

UNITY_MEMBER = re.compile(r'^#include "(.+)"$', re.M)
HEADER_DIRS = ("platform", "core", "db", "pos", "tests", "bench")


def source_commands(build, source_root):
    """(source, argument list without output and input) for each source of the tree."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    commands = {}
    for e in entries:
        args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        path = os.path.normpath(os.path.join(e["directory"], e["file"]))
        # Drop the output and the input; keep the flags.
        flags, skip = [], False
        for a in args[1:]:
            if skip:
                skip = False
            elif a in ("-o", "-c"):
                skip = True
            elif os.path.normpath(os.path.join(e["directory"], a)) != path:
                flags.append(a)
        command = (e["directory"], [args[0]] + flags)
        if re.search(r"/Unity/unity_\d+_cxx\.cxx$", path):
            with open(path) as f:
                members = UNITY_MEMBER.findall(f.read())
        else:
            members = [path]
        for m in members:
            m = os.path.normpath(m)
            if m.startswith(source_root + os.sep):  # not the build's own files
                commands.setdefault(m, command)
    return commands


FIRST_INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.M)


def checked_by_its_source(header, source_root):
    """True when the header's own source includes it first: compiling that source alone checks the header."""
    source = header[:-2] + ".cpp"
    if not os.path.exists(source):
        return False
    with open(source) as f:
        first = FIRST_INCLUDE.search(f.read())
    return first is not None and os.path.join(source_root, first.group(1)) == header


def headers(source_root):
    for top in HEADER_DIRS:
        for folder, _, files in os.walk(os.path.join(source_root, top)):
            for name in files:
                path = os.path.join(folder, name)
                if name.endswith(".h") and not checked_by_its_source(path, source_root):
                    yield path


def command_for_header(header, commands, texts, source_root):
    """The flags of a source that includes the header (it is built with what the header needs),
    else of a source in the header's folder or the nearest folder above it."""
    rel = os.path.relpath(header, source_root)
    for source in sorted(commands):
        if '"%s"' % rel in texts[source]:
            return commands[source]
    folder = os.path.dirname(header)
    while True:
        for source in sorted(commands):
            if os.path.dirname(source) == folder:
                return commands[source]
        if folder == os.path.dirname(folder):
            return None
        folder = os.path.dirname(folder)


def check(job):
    path, (directory, command), text = job
    run = subprocess.run(
        command + ["-w", "-fsyntax-only", "-x", "c++", "-"],
        input=text, cwd=directory, capture_output=True, text=True)
    return path, run.returncode, run.stderr


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    source_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    commands = source_commands(build, source_root)
    work = [(s, c, '#include "%s"\n' % s) for s, c in sorted(commands.items())]
    texts = {}
    for source in commands:
        with open(source) as f:
            texts[source] = f.read()
    for h in sorted(headers(source_root)):
        c = command_for_header(h, commands, texts, source_root)
        if c:
            work.append((h, c, '#include "%s"\n' % h))
    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, code, err in pool.map(check, work):
            if code != 0:
                failed += 1
                lines = [l for l in err.splitlines() if "error" in l][:5]
                print("%s does not compile alone:\n  %s" % (os.path.relpath(path, source_root), "\n  ".join(lines)))
    print("%d of %d files compile alone" % (len(work) - failed, len(work)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
