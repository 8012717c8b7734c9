#!/usr/bin/env bash
# Whole network matches of two programs on loopback (tests/net/netplay_match.sh), each
# program's own seat clicked at random through the road of the window's clicks, refused
# clicks included, the other seats computer players: one match a seed. A match passes when
# both programs finish it with the same line for every game, neither reports a fault (a
# report of the rules or the network, an "ACHTUNG!", a seat asked with nothing to click) and
# neither stalls past its time. With "split" the client reaches the host through the proxy
# that cuts every record into pieces (tests/net/splitproxy).
#
#     bench/net_random_seat.sh [program] [game] [matches] [direct|split] [first seed]
#
# The default: build/test/bin/schafkopf, Canasta of four seats in two teams to 2500 points,
# 20 matches (seeds 1..20), directly. Other games take their rule rows and seats from the
# table below. Prints one line a match (its games, the time) and a summary; exit code 1 when
# a match failed, whose output is shown.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../build/test/bin/schafkopf}"
game="${2:-canasta}"
matches="${3:-20}"
way="${4:-direct}"
first="${5:-1}"
case "$game" in
  canasta) rules=312211100 seats=host,client,computer,computer ;;
  schafkopf) rules=112221222 seats=host,client,computer,computer ;;
  doppelkopf) rules=111213221 seats=host,client,computer,computer ;;
  skat) rules=113222320 seats=host,client,computer ;;
  *) echo "no network rules for $game"; exit 2 ;;
esac
mode=()
[ "$way" = split ] && mode=(split "$(dirname "$program")/splitproxy")
failed=0
total=0
start=$(date +%s)
for seed in $(seq "$first" $((first + matches - 1))); do
  t0=$(date +%s)
  out=$(RANDOM_SEAT_SEED=$seed SPLIT_SEED=$seed NETPLAY_SECONDS="${NETPLAY_SECONDS:-900}" \
        bash "$here/../tests/net/netplay_match.sh" "$program" "$game" "$rules" "$seats" 1 "${mode[@]}" 2>&1)
  rc=$?
  games=$(printf '%s\n' "$out" | sed -n '/^== program 0/,/^== program 1/p' | grep -c '^Spiel ')
  clicks=$(printf '%s\n' "$out" | awk '/^Klicks: / { n += $2 } END { print n + 0 }')
  total=$((total + games))
  if [ $rc -eq 0 ]; then
    echo "$game seed $seed ($way): $games games alike, ${clicks:-0} clicks, $(( $(date +%s) - t0 )) s"
  else
    echo "$game seed $seed ($way): FAILED after $(( $(date +%s) - t0 )) s"
    printf '%s\n' "$out" | tail -60
    failed=$((failed + 1))
  fi
done
echo "$game: $matches matches ($way), $total games, $failed failed, $(( $(date +%s) - start )) s"
[ $failed -eq 0 ]
