#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers (clang, build/fuzz) and runs each for a while.
#
#   scripts/fuzz.sh [seconds per target] [target...]     (default: 5 seconds, every target)
#
# Seeds come from the targets themselves: the files the build's own tools write into the
# data folder (ROVI_DATA, default the first of build/test, build/dbg with a bin/data) and
# images made by the program's writers. What a run finds new is kept in build/fuzz/corpus/,
# so later runs start from there; a failing input lands in build/fuzz/findings/<target>/.
# ROVI_UNITY=ON builds the targets' code a batch of files at a time (see CMakeLists.txt).
# FUZZ_JOBS targets run side by side (default: half the cores). FUZZ_RUNS=<n> ends each
# target after n executions instead (or at the time limit, whichever comes first).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
shift || true

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DROVI_FUZZ=ON -DROVI_UNITY="${ROVI_UNITY:-OFF}" >/dev/null
cmake --build build/fuzz -j"$(nproc)" >/dev/null

if [ -z "${ROVI_DATA:-}" ]; then
  for b in build/test build/dbg build/release; do
    if [ -d "$b/bin/data" ]; then ROVI_DATA="$PWD/$b/bin/data"; break; fi
  done
fi
export ROVI_DATA="${ROVI_DATA:-}"
[ -n "$ROVI_DATA" ] || echo "fuzz: no data folder built; only the targets' own seeds are used" >&2

targets=("$@")
if ((${#targets[@]} == 0)); then mapfile -t targets < build/fuzz/fuzz_targets.txt; fi

run() {
  local t="$1" seconds="$2"
  local bin="build/fuzz/bin/fuzz_$t" seeds="build/fuzz/seeds/$t" corpus="build/fuzz/corpus/$t"
  local findings="build/fuzz/findings/$t" log="build/fuzz/logs/$t.log"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  ROVI_FUZZ_SEEDS="$seeds" "$bin" 2>/dev/null
  # Big seeds (a saved game) set the length limit; small inputs are still tried first.
  if "$bin" "$corpus" "$seeds" -max_total_time="$seconds" ${FUZZ_RUNS:+-runs=$FUZZ_RUNS} -timeout=10 -rss_limit_mb=2560 \
       -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
    echo "fuzz $t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no fault"
  else
    echo "fuzz $t: FAULT, see $log and $findings/" >&2
    grep -m3 -E 'ERROR|SUMMARY|deadly signal' "$log" >&2 || true
    return 1
  fi
}
export -f run

printf '%s\n' "${targets[@]}" |
  xargs -P "${FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}" -I{} bash -c 'run "$1" "$2"' _ {} "$seconds"
