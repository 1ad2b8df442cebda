#!/usr/bin/env bash
# Builds and runs the consumer of examples/consumer against pfdlayout taken
# each way a host takes it: as a subproject of the host's build (which must
# build the library alone, without -Werror), an install into a temporary
# prefix found through find_package, the same install found through
# pkg-config, and the Debian package made by CPack, installed with apt-get
# (and purged again at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PFD_PACKAGE_BUILD_DIR:-build-package}
bash scripts/install-deps.sh pkgconf dpkg-dev

# A Release build with the tool, for the install prefix a Debian package has.
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPFD_BUILD_TESTS=OFF -DPFD_BUILD_TOOLS=ON >/dev/null
cmake --build "$build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== add_subdirectory"
cmake -S examples/consumer -B "$work/by-subproject" -G Ninja -DPFDLAYOUT_SOURCE_DIR="$PWD" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if grep -q -- -Werror "$work/by-subproject/compile_commands.json"; then
  echo "a subproject build compiles with -Werror" >&2
  exit 1
fi
if cmake --build "$work/by-subproject" --target help | grep -q _tests; then
  echo "a subproject build has our test targets" >&2
  exit 1
fi
cmake --build "$work/by-subproject" >/dev/null
"$work/by-subproject/consumer"

echo "== find_package, install in a temporary prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
# The install holds the public headers of model/ and no header of internal/.
installed=$(ls "$work/prefix/include/pfdlayout")
if [ "$installed" != "$(cd model && ls -- *.h)" ]; then
  echo "the installed headers are not model/*.h:" $installed >&2
  exit 1
fi
cmake -S examples/consumer -B "$work/by-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/by-cmake" >/dev/null
"$work/by-cmake/consumer"

echo "== pkg-config, the same install"
pcdir=$(dirname "$(find "$work/prefix" -name pfdlayout.pc)")
libdir=$(PKG_CONFIG_PATH=$pcdir pkg-config --variable=libdir pfdlayout)
# shellcheck disable=SC2046
g++ -std=c++17 examples/consumer/main.cpp -o "$work/by-pkg-config" \
  $(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs pfdlayout)
LD_LIBRARY_PATH=$libdir "$work/by-pkg-config"

echo "== the Debian package, installed with apt-get"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/pfdlayout_*.deb)
dpkg-deb --info "$deb" | sed -n 's/^ *\(Depends\|Version\|Package\):/\1:/p'
trap 'apt-get purge -y -qq pfdlayout >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
cmake -S examples/consumer -B "$work/by-deb" -G Ninja >/dev/null
cmake --build "$work/by-deb" >/dev/null
"$work/by-deb/consumer"
pfdlayout examples/small-process.json -o "$work/small-process.svg" >/dev/null
# The README shows the consumer whole; the two must not drift apart.
python3 - <<'PY'
readme = open("README.md").read()
source = open("examples/consumer/main.cpp").read()
shown = source[source.index("#include <cstdio>"):]
if "```cpp\n" + shown + "```" not in readme:
    raise SystemExit("README's example is not examples/consumer/main.cpp")
PY
echo "package checks passed"
