#!/usr/bin/env bash
# Builds every program without the unity build, each .cpp file compiled on its own. The test
# command joins sixteen files into one unit, where a file can lean on an include or a name of its
# neighbour; here it cannot, and the compiler names the file at fault. Arguments go to
# `cmake --build` (e.g. -j2, or --target test_engine).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-separate
cmake -S . -B "$build" -G Ninja -DQUOREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=OFF >/dev/null
cmake --build "$build" "$@"
