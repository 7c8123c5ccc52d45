#!/usr/bin/env bash
# Builds the libraries the web build links (Bullet, Box2D, SQLite) from Debian's source packages
# with emscripten, into build/web-deps/prefix. Does nothing for a library already built.
# Needs root for the deb-src entry and apt-get; otherwise prints what to run and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/web-deps
prefix=$root/prefix
jobs=${JOBS:-3}
# Debian's acorn for emcc's JavaScript optimiser; the cache of system libraries stays the
# package's own, frozen, so nothing is fetched or built into it.
export NODE_PATH=/usr/share/nodejs
export EM_FROZEN_CACHE=1

built() { [ -f "$root/$1.built" ]; }
mark() { touch "$root/$1.built"; }

need_sources() {
  local list=/etc/apt/sources.list.d/vindra-web-src.sources
  [ -f "$list" ] && return
  if [ "$(id -u)" -ne 0 ]; then
    echo "The web build needs Debian's source packages. As root, add $list with the deb-src"
    echo "entry of /etc/apt/sources.list.d/debian.sources and run apt-get update."
    exit 1
  fi
  # The mirror and keyring of the binary packages, for their sources.
  sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources | sed '/^$/q' |
    sed 's/^Types: deb$/Types: deb-src/' > "$list"
  apt-get update -qq
}

# fetch <source package>: unpacks it into build/web-deps/src and prints its directory.
fetch() {
  mkdir -p "$root/src"
  (cd "$root/src" && { ls -d "$1"-*/ >/dev/null 2>&1 || apt-get source -qq "$1" >/dev/null; })
  ls -d "$root/src/$1"-*/ | head -n1
}

# cmake_library <source package> <CMake options...>: configures, builds and installs its library.
cmake_library() {
  local name=$1; shift
  built "$name" && return
  local src; src=$(fetch "$name")
  emcmake cmake -S "$src" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$root/build/$name" -j"$jobs" >/dev/null
  cmake --install "$root/build/$name" >/dev/null
  mark "$name"
}

# The predefined-event service's database. The source package is SQLite's own tree; its
# amalgamation (one sqlite3.c) is made with the host's compiler and tclsh, then compiled for the web.
build_sqlite() {
  built sqlite3 && return
  local src; src=$(fetch sqlite3)
  local work=$root/build/sqlite3
  mkdir -p "$work" "$prefix/include" "$prefix/lib"
  (cd "$work" && { [ -f Makefile ] || "$src/configure" --disable-tcl >/dev/null; } && make -s sqlite3.c >/dev/null)
  emcc -O2 -c "$work/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$work/sqlite3.h" "$prefix/include/"
  mark sqlite3
}

if built bullet && built box2d && built sqlite3; then exit 0; fi
for tool in emcc emcmake tclsh dpkg-source; do
  command -v "$tool" >/dev/null || { echo "Missing $tool: run scripts/install-deps.sh --web first"; exit 1; }
done
need_sources
mkdir -p "$root"
cmake_library bullet -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF -DBULLET2_MULTITHREADING=OFF
cmake_library box2d -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF
build_sqlite
echo "Web libraries built in $prefix"
