#!/usr/bin/env bash
# Runs a fuzz target from an emptied work corpus: run-fuzz-smoke.sh WORKDIR PROGRAM ARGS...
set -euo pipefail
work=$1
shift
rm -rf "$work"
mkdir -p "$work"
exec "$@"
