#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them on the shared scenes.
#
#   scripts/bench.sh          placement, pointer queries, quick routes on every
#                             scene, routed lines and clear routes on the 100-
#                             and 400-block scenes, the incremental 101st route
#                             of both searches, routed lines in a crowded and
#                             in an empty group
#   scripts/bench.sh --full   the same, then the routed lines of the
#                             1600-block scene (a minute or two)
#
# The scenes are read from bench/scenes (the shared benchmark scenes, byte for
# byte) unless
# PFD_SCENES names another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PFD_BENCH_BUILD_DIR:-build-rel}
export PFD_SCENES=${PFD_SCENES:-$PWD/bench/scenes}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPFD_BUILD_BENCH=ON -DPFD_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
bin=$build/bench
"$bin/PlacementBench"
"$bin/SceneQueryBench"
"$bin/SceneRouteBench" --benchmark_filter='Incremental|QuickRoute|(RoutedLine|ClearRoute)Scene/scene_1_(100|400)_'
"$bin/RoutedLineBench"
if [[ ${1:-} == --full ]]; then
    "$bin/SceneRouteBench" --routes "$build/routes_1600.txt"
fi
