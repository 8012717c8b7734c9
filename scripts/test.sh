#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test;
# the music thread's test runs once more built with ThreadSanitizer (ROVI_TSAN). Then every
# reader of outside input is fuzzed for a few seconds (scripts/fuzz.sh, FUZZ_SECONDS each).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DROVI_SANITIZE=ON -DROVI_TESTS=ON -DROVI_TSAN=ON >/dev/null
cmake --build build/test -j"$jobs"
(cd build/test && ctest --output-on-failure -j"$jobs" --timeout 600)
ROVI_DATA="$PWD/build/test/bin/data" scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
