#!/usr/bin/env bash
# The main job on a fresh machine: installs what is missing, builds the
# library and the pfdlayout tool, and lays out the small example flowsheet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh demo
build=${PFD_DEMO_BUILD_DIR:-build-demo}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPFD_BUILD_TESTS=OFF -DPFD_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" --target pfdlayout_tool
mkdir -p out
"$build/tools/pfdlayout" examples/small-process.json -o out/small-process.svg
echo "SVG written to $(pwd)/out/small-process.svg"
