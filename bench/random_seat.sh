#!/usr/bin/env bash
# Every game the self-play knows (or the games named) with seat 1 clicked at random through
# the road of the window's clicks, refused clicks included, the other seats computer players,
# over every seating and rule period the self-play turns through. Each game and seed is one
# run of GAMES games; a run that meets an "ACHTUNG!" report, an error line, a stall, a failed
# table check or a seat that cannot click ends with exit code 1 and names the seed and the
# game. Build the program first (a Release build: cmake --build build/release).
#
#     bench/random_seat.sh [program] [game|all] [games per seed] [seeds...]
#
# The default: build/release/bin/schafkopf, all games, 10,000 games, seeds 1, 2 and 3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../build/release/bin/schafkopf}"
game="${2:-all}"
games="${3:-10000}"
shift 3 || shift $#
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
if [ "$game" = all ]; then
  list=(schafkopf doppelkopf skat crazyeights schwimmen rummy ginrummy canasta schnapsen 66 poker blackjack 17und4
        jass hearts war gofish oldmaid)
else
  list=("$game")
fi
failed=0
for g in "${list[@]}"; do
  for seed in "${seeds[@]}"; do
    start=$(date +%s)
    if "$program" --selfplay "$g" --games "$games" --seed "$seed" --player random; then
      echo "$g seed $seed: $games games in $(( $(date +%s) - start )) s"
    else
      echo "$g seed $seed: FAILED (see the lines above)"
      failed=1
    fi
  done
done
exit $failed
