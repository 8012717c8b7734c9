#!/usr/bin/env bash
# Headless programs play an internet game of GAME through our own test relay server on
# loopback: the first offers the game in a room with the rules RULES and the slots SEATS
# (the relay numbers it 1), CLIENTS programs join the relay's game 1; computer seats fill the
# rest. The lowest connected player acts as host. Every program prints a line a game; the
# lines of all programs must be the same.
#   netplay_relay.sh PROGRAM LOBBYSERVER GAME RULES SEATS CLIENTS [closerelay]
# With "closerelay" the relay is killed once every program has set up its first game: the
# session ends on each with the message of a lost game server, and each program ends. With
# "idle" the first joining program leaves its seat alone (the rules need a turn time): its
# turn time runs out every time and a random move plays it, and after each game the time of
# its result list runs out and passes the list, so that the next game starts.
set -u
program="$1"
lobbyserver="$2"
game="$3"
rules="$4"
seats="$5"
clients="$6"
mode="${7:-}"
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/user" SDL_AUDIODRIVER=dummy
"$lobbyserver" --address=127.0.0.1 --portfile="$dir/ports" --gamenotice="Willkommen auf dem Testrelais" --room="7|Stammtisch||" \
  >"$dir/relay.out" 2>"$dir/relay.err" &
relay=$!
for _ in $(seq 1 300); do
  [ -f "$dir/ports" ] && break
  sleep 0.05
done
port=$(sed -n 's/^relay=//p' "$dir/ports" 2>/dev/null)
[ -n "$port" ] || { echo "the relay printed no port"; cat "$dir/relay.err"; exit 1; }
room=7
"$program" --netplay host 127.0.0.1 --port "$port" --relay "$room" --name Anna --game "$game" --rules "$rules" \
  --seats "$seats" --seconds 150 $([ "$mode" = idle ] && echo --shorttimers) >"$dir/p0" 2>"$dir/p0.err" &
pids=($!)
# The offer comes first, so that it is the relay's game 1 and its program player 1.
for _ in $(seq 1 300); do
  grep -q 'Willkommen auf dem Testrelais' "$dir/p0.err" && break
  sleep 0.05
done
grep -q 'Willkommen auf dem Testrelais' "$dir/p0.err" || { echo "the offer did not reach the relay"; cat "$dir/p0.err"; exit 1; }
names=(Anna Bert Cilli Dora)
for i in $(seq 1 "$clients"); do
  extra=""
  [ "$mode" = idle ] && extra="--shorttimers"
  [ "$mode" = idle ] && [ "$i" -eq 1 ] && extra="--shorttimers --idle"
  # shellcheck disable=SC2086
  "$program" --netplay join 127.0.0.1 --port "$port" --relay "$room" --relaygame 1 --name "${names[$i]}" \
    --game "$game" --seconds 150 $extra >"$dir/p$i" 2>"$dir/p$i.err" &
  pids+=($!)
done
show() { for i in $(seq 0 "$clients"); do echo "== program $i"; cat "$dir/p$i"; grep -v '^Netz' "$dir/p$i.err" | head -20; done; }
if [ "$mode" = closerelay ]; then
  for i in $(seq 0 "$clients"); do
    for _ in $(seq 1 1200); do
      grep -q '^Sitz 1:' "$dir/p$i" && break
      kill -0 "${pids[$i]}" 2>/dev/null || break
      sleep 0.05
    done
    grep -q '^Sitz 1:' "$dir/p$i" || { show; echo "program $i set up no game"; exit 1; }
  done
  kill "$relay"
  for i in $(seq 0 "$clients"); do wait "${pids[$i]}"; done
  show
  for i in $(seq 0 "$clients"); do
    # The message of a lost game server under the internet game's title.
    grep -q '^f_internetspiel: f_1s$' "$dir/p$i.err" || { echo "program $i did not say that the server is gone"; exit 1; }
    [ "$(grep -c '^Spiel ' "$dir/p$i")" -lt 60 ] || { echo "program $i finished its match first"; exit 1; }
  done
  echo "$((clients + 1)) programs, the relay closed, every session ended"
  exit 0
fi
rc=0
for i in $(seq 0 "$clients"); do wait "${pids[$i]}" || rc=1; done
show
[ $rc -eq 0 ] || { echo "a program did not finish the match"; exit 1; }
games() { grep '^Spiel ' "$1"; }
[ -n "$(games "$dir/p0")" ] || { echo "program 0 played no game"; exit 1; }
numbers=""
for i in $(seq 0 "$clients"); do
  [ "$(games "$dir/p$i")" = "$(games "$dir/p0")" ] || { echo "program $i has other lines than program 0"; exit 1; }
  numbers="$numbers $(sed -n 's/^Eigene Nummer: //p' "$dir/p$i")"
  # Nothing a relayed program sent was refused; the relay's greeting was shown as a notice.
  ! grep -q 'Datensatz verworfen\|Zug aus dem Netz verworfen\|Regeltext verworfen\|Spielregeln verworfen' "$dir/p$i.err" ||
    { echo "program $i refused a record"; exit 1; }
  grep -q '^f_internetspiel: Willkommen auf dem Testrelais$' "$dir/p$i.err" || { echo "program $i showed no notice"; exit 1; }
done
# The offer is player 1, the others follow in the order the relay took them.
sorted=$(echo $numbers | tr ' ' '\n' | sort -n | paste -sd' ')
[ "$sorted" = "$(seq -s ' ' 1 $((clients + 1)))" ] && [ "$(echo $numbers | cut -d' ' -f1)" = 1 ] ||
  { echo "player numbers:$numbers"; exit 1; }
want=$(sed -n 's/^Optionen: \(.* \)\{0,1\}Spiele=\([0-9]*\).*/\2/p' "$dir/p0")
[ "$(games "$dir/p0" | wc -l)" -eq "$want" ] || { echo "not $want games"; exit 1; }
if [ "$mode" = idle ]; then
  # The player left alone stayed in the match to its end (its program printed every game
  # alike above): nobody gave it up as silent, and its own seat played by turn time.
  for i in $(seq 0 "$clients"); do
    ! grep -q 'Synchronisation abgebrochen' "$dir/p$i.err" || { echo "program $i gave up waiting for a silent player"; exit 1; }
  done
fi
echo "$((clients + 1)) programs, one $game match through the relay, the same lines"
