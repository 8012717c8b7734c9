#!/usr/bin/env bash
# The layout check alone: every dialog, panel, menu and message box in each window shape the
# program chooses (1024x600, 1024x768, 1280x720, 1280x1024) and both editions. Prints each
# finding with its dialog, element and sizes ("LAYOUT FINDING" for a new one, "known layout
# finding" for one on the check's list of known findings) and exits non-zero on a new one.
# Then the table of every trick game in the window's two looks (1024x768 and the slow
# machine's 1024x600): the hint against the hand across the table, seat 1's badges and
# forehand note against its hand, and the save dialog and the last-trick panel above the
# hint ("TABLE LAYOUT FINDING", "known table layout finding").
#
# Usage: scripts/layoutcheck.sh [build folder, default build/test]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DROVI_SANITIZE=ON -DROVI_TESTS=ON -DROVI_LINETABLES=ON -DROVI_UNITY=ON
fi
cmake --build "$build" -j"$(( $(nproc) < 3 ? $(nproc) : 3 ))" --target test_shell
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
cd "$build"
exec ./bin/test_shell --gtest_filter='Shapes/LayoutCheck.*:TableLayoutCheckGames.*:Table/TableLayoutCheck.*:Table/TableLastTrickCheck.*' --gtest_brief=1
