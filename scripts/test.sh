#!/usr/bin/env bash
# Installs the packages, builds with AddressSanitizer and UndefinedBehaviorSanitizer (at -O1) and
# runs every test. A read out of range in a data file fails a test instead of passing silently.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
scripts/format.sh
build=build-test
# The KJV's OSIS export, which the tests on real data read, is made beside the build.
scripts/kjv-osis.sh "$build/kjv" &
kjv=$!
scripts/web-osis.sh "$build/web" &
web=$!
# A unity build: each program's files compile sixteen to a unit, which more than halves the build.
# Without precompiled headers: beside the unity build they made it slower (6 min 8 s against 4 min
# 42 s on 8 cores) and took 5 GB of disk, a sanitized header of 70 to 150 MB a program.
# A warning in the program's own code fails it; Qt's and the system's headers are system headers,
# whose warnings the compiler keeps to itself.
cmake -S . -B "$build" -G Ninja -DQUOREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
wait "$kjv" "$web"
export QUOREL_KJV_OSIS="$PWD/$build/kjv/kjv.osis.xml"
export QUOREL_WEB_OSIS="$PWD/$build/web/web.osis.xml"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
