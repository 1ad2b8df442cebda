#!/usr/bin/env bash
# Installs the Debian packages a piece of work needs, when they are missing.
#   scripts/install-deps.sh [PROFILE...] [PACKAGE...]
# Profiles:
#   build    the library alone: cmake, ninja-build, g++
#   test     the test suite (scripts/test.sh), which builds and tests the tool too
#   bench    the Google Benchmark programs
#   tool     the pfdlayout tool: nlohmann-json, Graphviz, pkg-config
#   demo     what scripts/demo.sh needs: the tool
#   fuzz     the libFuzzer targets (clang and its runtime), the tool's included
#   format   clang-format 14, for scripts/format-check.sh
#   windows  the mingw-w64 and Microsoft C++ ABI DLLs and their runs under wine
#   all      every profile but windows: what CI's Linux steps need
# Any other word is a package name, installed besides.  Without a profile the
# profile is all, so `install-deps.sh librsvg2-bin` installs everything CI's
# Linux steps need and librsvg2-bin.
set -euo pipefail

build=(cmake ninja-build g++)
tool=("${build[@]}" nlohmann-json3-dev libgraphviz-dev pkgconf)
test=("${tool[@]}" libgtest-dev python3)
bench=("${build[@]}" libbenchmark-dev)
fuzz=("${tool[@]}" clang libclang-rt-14-dev)
format=(clang-format-14)
windows=("${build[@]}" libgtest-dev python3 clang lld llvm g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  wine wine64)
all=("${test[@]}" "${bench[@]}" "${fuzz[@]}" "${format[@]}")

want=()
profiles=0
for word in "$@"; do
  case "$word" in
    build) want+=("${build[@]}") ;;
    tool | demo) want+=("${tool[@]}") ;;
    test) want+=("${test[@]}") ;;
    bench) want+=("${bench[@]}") ;;
    fuzz) want+=("${fuzz[@]}") ;;
    format) want+=("${format[@]}") ;;
    windows) want+=("${windows[@]}") ;;
    all) want+=("${all[@]}") ;;
    *)
      want+=("$word")
      continue
      ;;
  esac
  profiles=$((profiles + 1))
done
if [ "$profiles" -eq 0 ]; then
  want+=("${all[@]}")
fi

need=()
for pkg in "${want[@]}"; do
  case " ${need[*]} " in *" $pkg "*) continue ;; esac
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}"
fi
