#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
# Each headless test program first runs once as one process, every test after the other, so
# state that one test leaves behind for the next shows; every reader of outside input is
# fuzzed for a few seconds (scripts/fuzz.sh, FUZZ_SECONDS each); then ctest runs every test,
# the music thread's test once more built with ThreadSanitizer (ROVI_TSAN).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DROVI_SANITIZE=ON -DROVI_TESTS=ON -DROVI_TSAN=ON >/dev/null
cmake --build build/test -j"$jobs"
for t in test_core test_games test_net; do
  echo "== $t as one process"
  (cd build/test && SDL_AUDIODRIVER=dummy bin/$t --gtest_brief=1)
done
ROVI_DATA="$PWD/build/test/bin/data" scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
cd build/test
ctest --output-on-failure -j"$jobs" --timeout 600
