#!/usr/bin/env bash
# Installs the packages, builds, prepares the default translation (the King James Version) in the
# user's data folder once, and starts Quorel on it. A start where nothing changed skips the package
# check and the build.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
mkdir -p "$build"

# The package check runs again when its list or the installed packages changed since it passed.
checked="$build/.packages-checked"
if ! [ "$checked" -nt scripts/deps.sh ] || ! [ "$checked" -nt /var/lib/dpkg/status ]; then
  scripts/deps.sh
  touch "$checked"
fi

# A configured folder is configured again by the build itself whenever a CMake file changes.
[ -f "$build/build.ninja" ] ||
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOREL_TESTS=OFF -DQUOREL_BENCH=OFF >/dev/null

# The build runs when a file of the source tree is newer than the last build that succeeded.
built="$build/.built"
if ! [ -f "$built" ] ||
  [ -n "$(find . \( -path ./.git -o -path './build*' \) -prune -o -newer "$built" -print -quit)" ]; then
  cmake --build "$build" -j"$(nproc)"
  touch "$built"
fi

scripts/default-translation.sh "$build"
exec "$build/shell/quorel" "$@"
