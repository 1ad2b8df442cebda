#!/usr/bin/env bash
# Routes the shared benchmark scenes with GetRoutedLine (Release build, every
# connection in order, each route stored before the next) and compares the
# routes with those committed under tests/routing/data/, which the original
# step-by-step search gave: a faster search must give every route unchanged.
#
# The scenes are read from bench/scenes (the shared benchmark scenes, byte for
# byte) unless
# PFD_SCENES names another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PFD_BENCH_BUILD_DIR:-build-rel}
export PFD_SCENES=${PFD_SCENES:-$PWD/bench/scenes}
# The committed scenes are the shared ones, byte for byte, where those are.
if [ -d ../shared/bench ]; then
  for scene in ../shared/bench/scene_*.txt; do
    cmp -s "$scene" "bench/scenes/$(basename "$scene")" || { echo "bench/scenes differs from $scene" >&2; exit 1; }
  done
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPFD_BUILD_BENCH=ON -DPFD_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target SceneRouteBench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
check() {  # scene, number of connections (all when empty), committed dump
    local scene=$1 first=$2 want=$3
    "$build/bench/SceneRouteBench" --routes "$out/got.txt" --scene "$scene" ${first:+--first "$first"}
    if cmp -s "$out/got.txt" "$want"; then
        echo "same routes: $scene${first:+ (first $first)}"
    else
        echo "ROUTES DIFFER: $scene${first:+ (first $first)}" >&2
        diff "$want" "$out/got.txt" | head -20 >&2 || true
        status=1
    fi
}
check scene_1_400_400 "" tests/routing/data/routes_scene_1_400_400.txt
check scene_1_1600_1600 300 tests/routing/data/routes_scene_1_1600_1600_first300.txt
exit $status
