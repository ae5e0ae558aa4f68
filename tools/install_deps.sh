#!/usr/bin/env bash
# Installs the Debian 12 packages the game builds and runs with, when any is missing (clang 16
# and its runtime libraries build the fuzzers).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev
  nlohmann-json3-dev nettle-dev libinih-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  zlib1g-dev
  clang-16 libclang-rt-16-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
