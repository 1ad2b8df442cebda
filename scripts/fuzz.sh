#!/usr/bin/env bash
# Builds the fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for N seconds (default 60) in one
# process, starting from the committed seeds in fuzz/corpus/ and the inputs of
# fuzz/regressions/.  New inputs go to <build>/corpus, a failing input to
# <build>/artifacts/; commit such an input to fuzz/regressions/ once fixed.
#   scripts/fuzz.sh [seconds] [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${PFD_FUZZ_BUILD_DIR:-build-fuzz}
CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPFD_BUILD_FUZZ=ON -DPFD_BUILD_TESTS=OFF -DPFD_SANITIZE=ON >/dev/null
cmake --build "$build" --target pfd_fuzz
mkdir -p "$build/corpus" "$build/artifacts"
"$build/fuzz/pfd_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$@" \
  "$build/corpus" fuzz/corpus fuzz/regressions
