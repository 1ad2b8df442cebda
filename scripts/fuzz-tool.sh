#!/usr/bin/env bash
# Fuzzes the pfdlayout tool's flowsheet reader and layout for N seconds
# (default 60) from the seeds in fuzz/flowsheet-corpus/; scripts/fuzz.sh
# describes the build and where inputs go.
#   scripts/fuzz-tool.sh [seconds] [extra libFuzzer flags...]
set -euo pipefail
PFD_FUZZ_TARGET=flowsheet exec bash "$(dirname "$0")/fuzz.sh" "$@"
