#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
# The test build keeps line tables only for its debug information (ROVI_LINETABLES): the
# reports still name file, routine and line, and the compiles are quicker. It compiles its
# sources a batch of files at a time (ROVI_UNITY, a unity build): the headers are read once a
# batch instead of once a file, which about halves the processor time of the build.
# Every reader's fuzz target runs in the test build on its seeds and a fixed set of damaged
# copies of them (the test programs FuzzReplay.*); with FUZZ_SECONDS=<n> the libFuzzer build
# (clang, scripts/fuzz.sh) fuzzes each reader for n seconds as well, a third build that on a
# machine of two cores takes five minutes more.
# The optimised build the player gets (build/optimised) is made first, on every core: the
# program with its data folder, and the error log's tests, whose call stacks must name
# routines there as well. The sanitizer build copies that build's data folder instead of
# running the generators again (ROVI_DATA_FROM). The window tests (label "window") drive that
# program, not the sanitizer build's: a match in a window takes a fraction of the time, and
# the sanitizers still see the program's code run in the in-process tests, which drive the
# frame loop offscreen. Their own test programs are the sanitizer build's; they start as soon as those
# are built, two at a time (three on eight cores), each on an X server of its own, the longest
# first, beside the rest of the sanitizer build and the other tests; the processor time of
# their programs counts in the step that waits for them. ctest runs every other test program
# as one process (the big ones as a few), every test after the other, so that state one test
# leaves behind for the next shows, and the music thread's test once more built with
# ThreadSanitizer (ROVI_TSAN). The slowest programs and tests are listed at the end, then the
# time of each step and of the whole run (wall clock, and the processor time of the step's
# programs). Long self-play and fuzz runs are in bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

# The steps' times, printed as each ends and once more at the end.
started=$(date +%s)
stepstart=$started
steps=""
# The processor time of every program the script waited for so far (the shell's own `times`,
# which a subshell would not know).
timesfile="$(mktemp)"
trap 'rm -f "$timesfile"' EXIT
cputotal() {
  times >"$timesfile"
  cpu=$(awk 'NR == 2 { for (i = 1; i <= 2; ++i) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } print s }' "$timesfile")
}
cputotal
cpustart=$cpu
step() {
  local now line
  now=$(date +%s)
  cputotal
  line=$(awk -v n="$1" -v w=$((now - stepstart)) -v c="$cpu" -v c0="$cpustart" \
           'BEGIN { printf "%-22s %5d s wall %6.0f s processor", n, w, c - c0 }')
  echo "== time: $line"
  steps+="$line"$'\n'
  stepstart=$now
  cpustart=$cpu
}

scripts/setup.sh
step "setup"
# The software GL compiles a shader for each drawing state it meets; every test program and
# window program would compile them anew (the tests give each a home folder of its own, where
# the driver keeps its cache). One cache for the whole run, begun empty, saves a tenth of a
# drawn table test's processor time.
export MESA_SHADER_CACHE_DIR="$PWD/build/shader-cache"
rm -rf "$MESA_SHADER_CACHE_DIR"
# The optimised build compiles a batch of files at a time too (ROVI_UNITY): a build from
# scratch takes about half the processor time.
cmake -S . -B build/optimised -DCMAKE_BUILD_TYPE=Release -DROVI_TESTS=ON -DROVI_UNITY=ON >/dev/null
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DROVI_SANITIZE=ON -DROVI_TESTS=ON -DROVI_TSAN=ON -DROVI_LINETABLES=ON \
  -DROVI_UNITY=ON -DROVI_WINDOW_PROGRAM="$PWD/build/optimised/bin/schafkopf" \
  -DROVI_DATA_FROM="$PWD/build/optimised/bin/data" >/dev/null
# The program the window tests drive, its data folder (with the tutorial's states) and the
# error log's tests.
cmake --build build/optimised -j"$jobs" --target schafkopf rovi_tutorialstates test_errorlog
step "optimised build"
# The window tests spend most of their time waiting for the program (a third of a core each,
# on a busy machine): they start as soon as their own test programs are built, and run beside
# the rest of the build and the other tests (label "window").
cmake --build build/test -j"$jobs" --target rovi_window_tests
step "window tests' build"
rm -rf build/test/gtest-xml
# A process group of their own, so that a run that stops early ends them too.
# Two at a time, three from eight cores on: once the build and the other tests are done, two
# window programs kept about five of eight cores busy.
windowjobs=$(( jobs * 3 / 8 ))
[ "$windowjobs" -ge 2 ] || windowjobs=2
(cd build/test && GTEST_OUTPUT="xml:$PWD/gtest-xml/" exec setsid ctest --output-on-failure -j"$windowjobs" -L window \
   >ctest-window.log 2>&1) &
windowtests=$!
trap 'rm -f "$timesfile"; kill -- -"$windowtests" 2>/dev/null || true' EXIT
cmake --build build/test -j"$jobs"
step "sanitizer build"
if [ "${FUZZ_SECONDS:-0}" -gt 0 ]; then
  # Every core fuzzes a target of its own.
  ROVI_DATA="$PWD/build/test/bin/data" ROVI_UNITY=ON FUZZ_JOBS="${FUZZ_JOBS:-$jobs}" scripts/fuzz.sh "$FUZZ_SECONDS"
  step "fuzz build and run"
fi

echo "== the error log in the optimised build"
(cd build/optimised && bin/test_errorlog --gtest_brief=1)
step "optimised error log"

cd build/test
status=0
# What a libFuzzer run found before is replayed as well.
if [ -d ../fuzz/corpus ]; then export ROVI_FUZZ_CORPUS="$PWD/../fuzz/corpus"; fi
# The test programs' software GL (llvmpipe) draws in the calling thread: its worker threads
# wait for each other at every frame, and with the programs side by side on a few cores that
# waiting, not the drawing, took most of the time (a picture test program: 141 s instead of
# 633 s on a busy machine, and a fifth less processor time). On four cores or fewer the window
# tests' programs whose look ctest sets draw so too (tests/CMakeLists.txt); the first starts and
# the network tests keep the threads, since their programs measure their drawing speed.
LP_NUM_THREADS="${LP_NUM_THREADS:-0}" GTEST_OUTPUT="xml:$PWD/gtest-xml/" ctest --output-on-failure -j"$jobs" -LE window | tee ctest.log || status=$?
step "ctest"
echo "== the window tests (started after the program build)"
wait "$windowtests" || status=1
cat ctest-window.log
step "window tests' rest"

echo "== slowest test programs"
sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' ctest.log ctest-window.log | sort -rn |
  awk 'NR <= 8'
echo "== slowest tests"
sed -n 's/.*<testcase name="\([^"]*\)".* time="\([0-9.]*\)".* classname="\([^"]*\)".*/\2 \3.\1/p' gtest-xml/*.xml 2>/dev/null |
  sort -rn | awk 'NR <= 15'
echo "== time of each step ($jobs cores)"
printf '%s' "$steps"
total=$(( $(date +%s) - started ))
echo "== total time: $total s ($((total / 60)) min $((total % 60)) s)"
exit "$status"
