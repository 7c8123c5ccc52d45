#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need; a no-op when all are present.
# As root it runs apt-get; otherwise it prints the exact command and stops with status 1.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config python3 openssl ca-certificates
  libsdl2-dev libepoxy-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libopenal-dev libopenal1
  libbullet-dev libbox2d-dev
  libglm-dev nlohmann-json3-dev libstb-dev libpng-dev fonts-dejavu-core
  libsqlite3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The web build: emscripten, the tools that fetch and prepare Debian's source packages, and the
# browser that `make test-web` drives.
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten dpkg-dev tcl chromium)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}"
  exit 1
fi
