#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test;
# the music thread's test runs once more built with ThreadSanitizer (ROVI_TSAN). Then each
# headless test program runs once more as one process, every test after the other, so state
# that one test leaves behind for the next shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DROVI_SANITIZE=ON -DROVI_TESTS=ON -DROVI_TSAN=ON >/dev/null
cmake --build build/test -j"$jobs"
cd build/test
ctest --output-on-failure -j"$jobs" --timeout 600
for t in test_core test_games test_net; do
  echo "== $t as one process"
  SDL_AUDIODRIVER=dummy bin/$t --gtest_brief=1
done
