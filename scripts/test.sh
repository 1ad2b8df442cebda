#!/usr/bin/env bash
# Builds the library and its tests from scratch with AddressSanitizer and
# UndefinedBehaviorSanitizer, with the pfdlayout tool, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PFD_TEST_BUILD_DIR:-build-test}
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPFD_SANITIZE=ON -DPFD_BUILD_TESTS=ON -DPFD_BUILD_TOOLS=ON
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j2
