#!/usr/bin/env bash
# The long fuzz run: every reader of outside input for a longer while (default 10 minutes
# each), growing the corpus in build/fuzz/corpus/ that the short run of the tests starts from.
#
#   bench/fuzz_long.sh [minutes per target] [target...]
#
# The nightly run of the saved-game reader: ten million executions (or the time limit):
#   FUZZ_RUNS=10000000 bench/fuzz_long.sh 600 savedgame
#
# Findings land in build/fuzz/findings/<target>/; replay one with
#   ROVI_DATA=build/test/bin/data build/fuzz/bin/fuzz_<target> <file>
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
shift || true
exec scripts/fuzz.sh "$((minutes * 60))" "$@"
