#!/usr/bin/env bash
# Builds the pfdlayout tool's fuzz target (the flowsheet reader and a small
# layout) with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# it for N seconds (default 60) from the seeds in fuzz/flowsheet-corpus/.  It
# shares the build folder of scripts/fuzz.sh.  New inputs go to
# <build>/flowsheet-corpus, a failing input to <build>/flowsheet-artifacts/.
#   scripts/fuzz-tool.sh [seconds] [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${PFD_FUZZ_BUILD_DIR:-build-fuzz}
CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPFD_BUILD_FUZZ=ON -DPFD_BUILD_TESTS=OFF -DPFD_BUILD_TOOLS=ON -DPFD_SANITIZE=ON >/dev/null
cmake --build "$build" --target pfdlayout_fuzz
mkdir -p "$build/flowsheet-corpus" "$build/flowsheet-artifacts"
LSAN_OPTIONS=suppressions=tools/lsan-graphviz.supp \
  "$build/tools/pfdlayout_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/flowsheet-artifacts/" "$@" \
  "$build/flowsheet-corpus" fuzz/flowsheet-corpus
