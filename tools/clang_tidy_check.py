#!/usr/bin/env python3
"""Runs clang-tidy with the checks of .clang-tidy over the native build's sources.

    clang_tidy_check.py BUILD_DIR SOURCE_DIR [JOBS]

Takes the compile commands of BUILD_DIR (src/, tests/, bench/; not the generated word table),
drops the one option clang does not know (the execution character set: clang compiles in
UTF-8 only, which no check depends on) and runs run-clang-tidy on them with JOBS instances
(default: 4, or fewer processors). Exits with 1 on any finding: the checks are errors.
"""
import json
import os
import re
import subprocess
import sys

CHECKED_FOLDERS = ("src", "tests", "bench")
COLOURS = re.compile(r"\x1b\[[0-9;]*m")


def checked_commands(commands, source_dir):
    kept = []
    for entry in commands:
        rel = os.path.relpath(entry["file"], source_dir)
        if rel.split(os.sep)[0] not in CHECKED_FOLDERS:
            continue
        words = entry["command"].split(" ")
        entry = dict(entry, command=" ".join(w for w in words if not w.startswith("-fexec-charset=")))
        kept.append(entry)
    return kept


def main():
    build_dir, source_dir = (os.path.abspath(a) for a in sys.argv[1:3])
    jobs = sys.argv[3] if len(sys.argv) > 3 else str(min(4, os.cpu_count() or 1))
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        commands = checked_commands(json.load(f), source_dir)
    tidy_dir = os.path.join(build_dir, "clang-tidy")
    os.makedirs(tidy_dir, exist_ok=True)
    with open(os.path.join(tidy_dir, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(commands, f, indent=1)
    print(f"clang-tidy: {len(commands)} files, {jobs} at a time", flush=True)
    result = subprocess.run(["run-clang-tidy", "-p", tidy_dir, "-j", jobs, "-quiet"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    output = COLOURS.sub("", result.stdout)
    # A finding in a header comes once for every file that includes it.
    findings = list(dict.fromkeys(line for line in output.splitlines()
                                  if ": error: " in line or ": warning: " in line))
    for line in findings:
        print(line)
    if result.returncode != 0 and not findings:
        print(output)  # clang-tidy itself failed; show why
    print(f"clang-tidy: {len(findings)} findings")
    return 1 if result.returncode != 0 or findings else 0


if __name__ == "__main__":
    sys.exit(main())
