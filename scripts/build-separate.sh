#!/usr/bin/env bash
# Builds every program without the unity build and without precompiled headers, each .cpp file
# compiled on its own with only what it includes. The test command joins sixteen files into one
# unit, so a file can lean on an include or a name an earlier file of its unit asked for; here it
# cannot, and the compiler names the file at fault. Arguments go to `cmake --build` (e.g. -j2, or --target test_engine).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-separate
cmake -S . -B "$build" -G Ninja -DQUOREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=OFF \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" "$@"
