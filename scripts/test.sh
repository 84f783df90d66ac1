#!/usr/bin/env bash
# Installs the packages, builds with AddressSanitizer and UndefinedBehaviorSanitizer (at -O1) and
# runs every test. A read out of range in a data file fails a test instead of passing silently.
# Beside the tests the program builds once more, optimised: a warning there fails the run too.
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
# GCC warns of some copies into strings only where it optimises, never beside the sanitizers, and
# which ones it sees changes with the level and the precompiled headers: the program builds once
# more as a Release build makes it (at -O3, where the most showed), and a warning there fails the
# run too. Its tests and benchmarks are left out: with them that build would take as long as the
# tests. It runs beside the tests, which wait more than they compute, after them in the processor's
# turn.
optimised=build-optimised
cmake -S . -B "$optimised" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOREL_TESTS=OFF -DQUOREL_BENCH=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
wait "$kjv" "$web"
nice -n 10 cmake --build "$optimised" -j"$((($(nproc) + 1) / 2))" -- -k 0 >"$optimised/build.log" 2>&1 &
optimising=$!
export QUOREL_KJV_OSIS="$PWD/$build/kjv/kjv.osis.xml"
export QUOREL_WEB_OSIS="$PWD/$build/web/web.osis.xml"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600 || status=$?
if ! wait "$optimising"; then
  sed -n '/^FAILED: /,$p' "$optimised/build.log" >&2
  echo "The optimised build ($optimised) failed: see $optimised/build.log." >&2
  status=1
fi
exit "$status"
