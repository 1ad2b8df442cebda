#!/usr/bin/env bash
# Cross-builds pfdlayout.dll, its import library and the test suite for 64-bit
# Windows, checks the DLL's export table against the exported classes, and runs
# every test program under wine.  Installs the cross compiler and wine first
# when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PFD_WINDOWS_BUILD_DIR:-build-windows}

# The cross compiler, wine, and clang and python3 for the export check.
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 clang python3

# The check itself first: it must catch a missing or a stray export.
python3 -B -m unittest discover -s tests/windows -p '*_test.py'

rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DPFD_BUILD_TESTS=ON
cmake --build "$build"

# The DLL's checks report first but fail the run only after the tests, so
# that one run shows both.
dll="$build/bin/pfdlayout.dll"
status=0
python3 -B scripts/windows-check-exports.py "$dll" model || status=1

# The runtimes are linked in: a host ships pfdlayout.dll and nothing else.
runtime_dlls=$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\tDLL Name: //p' |
  grep -iE '^lib(stdc\+\+|gcc_s|winpthread)' || true)
if [ -n "$runtime_dlls" ]; then
  echo "pfdlayout.dll needs runtime DLLs a host would have to ship: $runtime_dlls" >&2
  status=1
fi

# A wine prefix of our own inside the build tree: nothing of the user's is
# touched, and no state carries over from an earlier run.  Mono and Gecko are
# not wanted, so wine does not offer to install them.
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineboot --init >/dev/null 2>&1

# The cross build's CMake package: installed into a prefix, found by the
# consumer of examples/consumer through find_package, run beside the DLL.
cmake --install "$build" --prefix "$PWD/$build/prefix" >/dev/null
cmake -S examples/consumer -B "$build/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -Dpfdlayout_DIR="$PWD/$build/prefix/lib/cmake/pfdlayout" >/dev/null
cmake --build "$build/consumer" >/dev/null
cp "$build/prefix/bin/pfdlayout.dll" "$build/consumer/"
wine "$build/consumer/consumer.exe" || { echo "the consumer failed against the installed DLL" >&2; status=1; }

ctest --test-dir "$build" --output-on-failure --timeout 1200 -j2
if [ $status -ne 0 ]; then
  echo "The tests passed, but the DLL checks above failed." >&2
fi
exit $status
