#!/usr/bin/env bash
# Builds a fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for N seconds (default 60) in one
# process.  The target is the library's whole interface, starting from the
# committed seeds in fuzz/corpus/ and the inputs of fuzz/regressions/; with
# PFD_FUZZ_TARGET=flowsheet (scripts/fuzz-tool.sh) it is the pfdlayout tool's
# reader and layout, from fuzz/flowsheet-corpus/.  New inputs go to
# <build>/corpus (<build>/flowsheet-corpus), a failing input to
# <build>/artifacts/ (<build>/flowsheet-artifacts/); commit such an input of
# the library's to fuzz/regressions/ once fixed.
#   scripts/fuzz.sh [seconds] [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${PFD_FUZZ_BUILD_DIR:-build-fuzz}
if [ "${PFD_FUZZ_TARGET:-}" = flowsheet ]; then
  target=pfdlayout_fuzz program=tools/pfdlayout_fuzz prefix=flowsheet- max_len=8192
  seeds=(fuzz/flowsheet-corpus)
  # Graphviz keeps some of what it allocates; those are not the tool's leaks.
  export LSAN_OPTIONS=suppressions=$(pwd)/tools/lsan-graphviz.supp:print_suppressions=0
else
  target=pfd_fuzz program=fuzz/pfd_fuzz prefix= max_len=4096
  seeds=(fuzz/corpus fuzz/regressions)
fi
# Optimised (assertions kept): an unoptimised build under the fuzzer's
# instrumentation runs some valid inputs for tens of seconds, past the timeout.
CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" \
  -DPFD_BUILD_FUZZ=ON -DPFD_BUILD_TESTS=OFF -DPFD_BUILD_TOOLS=ON -DPFD_SANITIZE=ON >/dev/null
cmake --build "$build" --target "$target"
mkdir -p "$build/${prefix}corpus" "$build/${prefix}artifacts"
"$build/$program" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/${prefix}artifacts/" "$@" \
  "$build/${prefix}corpus" "${seeds[@]}"
