#!/usr/bin/env bash
# Builds pfdlayout.dll and pfdlayout.lib for the Microsoft C++ ABI
# (cmake/clang-msvc-x86_64.cmake), checks that the DLL exports every public
# and protected member of the exported classes under its Microsoft decorated
# name and nothing else, and that it imports the Universal C Runtime alone;
# then runs the host of tests/windows/host against it under wine and compares
# its output line by line with the same host on Linux.  Installs clang, lld,
# the mingw-w64 headers and import libraries and wine first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PFD_MSVC_BUILD_DIR:-build-msvc}
linux=$build-linux
bash scripts/install-deps.sh clang lld llvm g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 python3

rm -rf "$build" "$linux"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/clang-msvc-x86_64.cmake >/dev/null
cmake --build "$build"
dll="$build/bin/pfdlayout.dll"
status=0
python3 -B scripts/windows-check-exports.py --abi msvc "$dll" model || status=1
others=$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\tDLL Name: //p' |
  grep -viE '^(api-ms-win-crt-[a-z0-9-]+|kernel32)\.dll$' || true)
if [ -n "$others" ]; then
  echo "pfdlayout.dll imports more than the Universal C Runtime: $others" >&2
  status=1
fi

# The same host on Linux gives the expected lines.
cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPFD_BUILD_TESTS=OFF -DPFD_BUILD_HOST_RUN=ON >/dev/null
cmake --build "$linux" --target pfd_host_run
"$linux/pfd_host_run" >"$build/host-linux.txt"

export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineboot --init >/dev/null 2>&1
wine "$build/bin/pfd_host_run.exe" >"$build/host-windows.txt"
if diff "$build/host-linux.txt" "$build/host-windows.txt"; then
  echo "host run under wine: the same $(wc -l <"$build/host-linux.txt") lines as on Linux"
else
  echo "the Microsoft C++ ABI DLL gives other results than Linux" >&2
  status=1
fi
exit $status
