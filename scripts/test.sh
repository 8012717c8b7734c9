#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
# Every reader of outside input is fuzzed for a few seconds (scripts/fuzz.sh, FUZZ_SECONDS
# each); the error log's tests run once more in the optimised build the player gets
# (build/optimised, only that test program), whose call stacks must name routines as well;
# then ctest runs every test program as one process (the big ones as a few), every test after
# the other, so that state one test leaves behind for the next shows, and the music thread's
# test once more built with ThreadSanitizer (ROVI_TSAN). The slowest programs and tests are
# listed at the end. Long self-play and fuzz runs are in bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DROVI_SANITIZE=ON -DROVI_TESTS=ON -DROVI_TSAN=ON >/dev/null
cmake --build build/test -j"$jobs"
ROVI_DATA="$PWD/build/test/bin/data" scripts/fuzz.sh "${FUZZ_SECONDS:-5}"

echo "== the error log in the optimised build"
cmake -S . -B build/optimised -DCMAKE_BUILD_TYPE=Release -DROVI_TESTS=ON >/dev/null
cmake --build build/optimised -j"$jobs" --target test_errorlog >/dev/null
(cd build/optimised && bin/test_errorlog --gtest_brief=1)

cd build/test
rm -rf gtest-xml
status=0
GTEST_OUTPUT="xml:$PWD/gtest-xml/" ctest --output-on-failure -j"$jobs" | tee ctest.log || status=$?

echo "== slowest test programs"
sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' ctest.log | sort -rn | awk 'NR <= 8'
echo "== slowest tests"
sed -n 's/.*<testcase name="\([^"]*\)".* time="\([0-9.]*\)".* classname="\([^"]*\)".*/\2 \3.\1/p' gtest-xml/*.xml 2>/dev/null |
  sort -rn | awk 'NR <= 15'
exit "$status"
