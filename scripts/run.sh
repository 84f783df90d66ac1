#!/usr/bin/env bash
# Installs the packages, builds, prepares the default translation (the King James Version) in the
# user's data folder once, and starts Quorel on it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
build=build
# A configured folder is configured again by the build itself whenever a CMake file changes.
[ -f "$build/build.ninja" ] ||
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOREL_TESTS=OFF -DQUOREL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
scripts/default-translation.sh "$build"
exec "$build/shell/quorel" "$@"
