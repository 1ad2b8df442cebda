#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, when they are missing,
# along with any further packages named as arguments.
set -euo pipefail
need=()
for pkg in cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev nlohmann-json3-dev libgraphviz-dev pkgconf python3 "$@"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}"
fi
