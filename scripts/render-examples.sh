#!/usr/bin/env bash
# Redraws the example pictures kept in examples/: the SVG of every example
# flowsheet and the PNGs of the small one and its topology-only version that
# the README shows.  Run it after
# a change to the tool or to the layout library alters the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh librsvg2-bin
build=${PFD_DEMO_BUILD_DIR:-build-demo}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPFD_BUILD_TESTS=OFF -DPFD_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" --target pfdlayout_tool
for sheet in examples/*.json; do
  "$build/tools/pfdlayout" "$sheet" -o "${sheet%.json}.svg"
done
for small in small-process small-process-topology; do
  rsvg-convert "examples/$small.svg" -o "examples/$small.png"
done
