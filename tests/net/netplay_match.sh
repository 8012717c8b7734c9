#!/usr/bin/env bash
# Headless network programs on loopback play a whole match of GAME: the host with the rule
# rows RULES and the slots SEATS, CLIENTS programs join; computer seats fill the rest. Every
# program prints a line a game (the dealt hands and scores by player number, a checksum of the
# moves); the lines of all programs that stayed must be the same.
#   netplay_match.sh PROGRAM GAME RULES SEATS CLIENTS [killclient|killhost|idle]
# With "killclient" the first client is killed once its first game is over: its seat counts
# as taken over everywhere, the host's computer plays it and the others finish alike. With
# "killhost" the host is killed then: the first client hosts in its place, the others rejoin
# it with their old numbers and all finish alike. With "idle" the first client leaves its seat
# alone: its short turn time runs out every time and a random move plays it, the same on
# every program; the time of its result list runs out too and it is ready for the next game.
# With "hostile HOSTILEPROGRAM" the last client is that program: it joins, passes the
# barrier and, once the running game waits for its seat, sends forged records
# (moves for other seats and cards it does not hold, a talon, a rules change, a kick, a block
# notice, state records for others), checks that the host takes and passes on none of them
# and leaves. The others finish alike; the host reports the forgeries (the talon like a
# mismatch), nobody else reports anything, and no state texts differ.
# With "split PROXYPROGRAM" every client reaches the host through that proxy, which cuts every
# chunk of bytes at random places and sends the pieces with random small delays (seeded by
# $SPLIT_SEED, 1 when not set): nobody is closed for a record arriving in pieces, and the
# lines are the same.
# With $RANDOM_SEAT_SEED set (in any mode), every program's own seat is clicked at random
# through the window's road (--player random, refused clicks included) and the game's
# generators follow from that seed (--seed): no program reports a fault ("Fehler: ...", a
# report of the rules or the network, a seat asked with nothing to click) or an "ACHTUNG!",
# and every seat clicked. $NETPLAY_SECONDS gives each program its time (150 s when not set).
set -u
program="$1"
game="$2"
rules="$3"
seats="$4"
clients="$5"
mode="${6:-}"
hostileprogram="${7:-}"  # the hostile client, or the proxy of "split"
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/user" SDL_AUDIODRIVER=dummy
seconds="${NETPLAY_SECONDS:-150}"
randomseat=()
[ -n "${RANDOM_SEAT_SEED:-}" ] && randomseat=(--player random --seed "$RANDOM_SEAT_SEED")
# The substitute host opens the old host's port again. A port the system hands out (port 0)
# lies among the ephemeral ports, which any other connection on the machine may take as its
# own end once the old host is gone; the host-loss test takes one below that range.
startport=0
tries=1
[ "$mode" = killhost ] && tries=8
port=""
for _ in $(seq 1 "$tries"); do
  [ "$mode" = killhost ] && startport=$((20000 + RANDOM % 12000))
  "$program" --netplay host 127.0.0.1 --port "$startport" --name Anna --game "$game" --rules "$rules" \
    --seats "$seats" --seconds "$seconds" $([ "$mode" = idle ] && echo --shorttimers) "${randomseat[@]}" \
    >"$dir/p0" 2>"$dir/p0.err" &
  pids=($!)
  for _ in $(seq 1 600); do
    port=$(sed -n 's/^Port: //p' "$dir/p0")
    [ -n "$port" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$port" ] && break
done
[ -n "$port" ] || { echo "the host printed no port"; cat "$dir/p0.err"; exit 1; }
joinport="$port"
if [ "$mode" = split ]; then
  "$hostileprogram" "$port" "${SPLIT_SEED:-1}" >"$dir/proxy" 2>"$dir/proxy.err" &
  proxypid=$!
  joinport=""
  for _ in $(seq 1 100); do
    joinport=$(sed -n 's/^Port: //p' "$dir/proxy")
    [ -n "$joinport" ] && break
    sleep 0.05
  done
  [ -n "$joinport" ] || { echo "the proxy printed no port"; cat "$dir/proxy.err"; exit 1; }
fi
names=(Anna Bert Cilli Dora)
for i in $(seq 1 "$clients"); do
  extra=""
  [ "$mode" = idle ] && extra="--shorttimers"
  [ "$mode" = idle ] && [ "$i" -eq 1 ] && extra="--shorttimers --idle"
  if [ "$mode" = hostile ] && [ "$i" -eq "$clients" ]; then
    "$hostileprogram" "$port" "schaf$game" >"$dir/p$i" 2>"$dir/p$i.err" &
    pids+=($!)
    continue
  fi
  # shellcheck disable=SC2086
  "$program" --netplay join 127.0.0.1 --port "$joinport" --name "${names[$i]}" --game "$game" --seconds "$seconds" \
    $extra "${randomseat[@]}" >"$dir/p$i" 2>"$dir/p$i.err" &
  pids+=($!)
done
stayed=$(seq 0 "$clients")
victim=""
[ "$mode" = killclient ] && victim=1
[ "$mode" = killhost ] && victim=0
if [ -n "$victim" ]; then
  for _ in $(seq 1 1200); do
    grep -q '^Spiel 1:' "$dir/p$victim" && break
    kill -0 "${pids[$victim]}" 2>/dev/null || break
    sleep 0.01
  done
  grep -q '^Spiel 1:' "$dir/p$victim" || { echo "program $victim finished no game"; cat "$dir/p$victim" "$dir/p$victim.err"; exit 1; }
  kill -9 "${pids[$victim]}"
  stayed=$(seq 0 "$clients" | grep -v "^$victim\$")
fi
[ "$mode" = hostile ] && stayed=$(seq 0 $((clients - 1)))
rc=0
for i in $stayed; do wait "${pids[$i]}" || rc=1; done
hostilerc=0
[ "$mode" = hostile ] && { wait "${pids[$clients]}" || hostilerc=1; }
for i in $(seq 0 "$clients"); do echo "== program $i"; cat "$dir/p$i"; grep -v '^Netz' "$dir/p$i.err" | head -20; done
[ $rc -eq 0 ] || { echo "a program did not finish the match"; exit 1; }
[ $hostilerc -eq 0 ] || { echo "the hostile client saw a forged record taken or passed on"; exit 1; }
games() { grep '^Spiel ' "$1"; }
first=$(echo "$stayed" | head -1)
[ -n "$(games "$dir/p$first")" ] || { echo "program $first played no game"; exit 1; }
for i in $stayed; do
  [ "$(games "$dir/p$i")" = "$(games "$dir/p$first")" ] || { echo "program $i has other lines than program $first"; exit 1; }
  [ "$(sed -n 's/^Nummer am Ende: //p' "$dir/p$i")" = "$(sed -n 's/^Eigene Nummer: //p' "$dir/p$i")" ] ||
    { echo "program $i ends with another number"; exit 1; }
done
# The match went to its end: as many games as the host's options say; without a limit of
# games (99999), up to the first game whose match score reaches the point limit.
want=$(sed -n 's/^Optionen: \(.* \)\{0,1\}Spiele=\([0-9]*\).*/\2/p' "$dir/p$first")
if [ "$want" = 99999 ]; then
  limit=$(sed -n 's/^Optionen: .* Punkte=\([0-9]*\).*/\1/p' "$dir/p$first")
  reached=$(games "$dir/p$first" | awk -v limit="$limit" '{
      top = -1e9
      for (f = 1; f <= NF; ++f) if ($f == "Punkte") for (g = f + 1; $g ~ /^[0-9]+=/; ++g) {
        split($g, kv, "="); if (kv[2] + 0 > top) top = kv[2] + 0 }
      if (top >= limit) { print NR; exit } }')
  [ "$reached" = "$(games "$dir/p$first" | wc -l)" ] || { echo "the match did not end at its point limit $limit"; exit 1; }
else
  [ "$(games "$dir/p$first" | wc -l)" -eq "$want" ] || { echo "not $want games"; exit 1; }
fi
if [ -n "${RANDOM_SEAT_SEED:-}" ]; then
  for i in $stayed; do
    ! grep -q '^Fehler: \|ACHTUNG' "$dir/p$i" "$dir/p$i.err" || { echo "program $i reported a fault"; exit 1; }
    grep -q '^Klicks: [1-9]' "$dir/p$i" || { echo "the stand-in of program $i clicked nothing"; exit 1; }
  done
fi
if [ "$mode" = killhost ]; then
  # The old host's seat is the computer's everywhere; nobody else dropped out before the end.
  for i in $stayed; do
    grep -q '^Ausgestiegen: Spieler 1$' "$dir/p$i" || { echo "program $i did not take over the old host"; exit 1; }
  done
fi
if [ "$mode" = killclient ] || [ "$mode" = hostile ]; then
  # The killed (or hostile) client's player number: its seat is taken over on every program
  # that stayed.
  gone=1
  [ "$mode" = hostile ] && gone=$clients
  own=$(sed -n 's/^Eigene Nummer: //p' "$dir/p$gone")
  for i in $stayed; do
    grep -q "^Ausgestiegen: Spieler $own\$" "$dir/p$i" || { echo "program $i did not take over player $own"; exit 1; }
  done
fi
if [ "$mode" = idle ]; then
  # The player left alone lets every result list run out too: every game starts with all
  # programs at the barrier, none is given up as silent.
  for i in $stayed; do
    ! grep -q 'Synchronisation abgebrochen' "$dir/p$i.err" || { echo "program $i gave up waiting for a silent player"; exit 1; }
  done
fi
if [ "$mode" = split ]; then
  # Nobody was closed for a record in pieces or given up as silent, and the proxy did cut
  # the records (more pieces than records).
  for i in $stayed; do
    ! grep -q 'unvollst\|GEKICKT\|Spielleiter verloren' "$dir/p$i.err" ||
      { echo "program $i closed a connection or lost its host"; exit 1; }
  done
  kill "$proxypid"; wait "$proxypid"
  cat "$dir/proxy.err"
  pieces=$(sed -n 's/^Stuecke: //p' "$dir/proxy.err")
  records=$(grep -c '^Spiel ' "$dir/p0")
  [ "${pieces:-0}" -gt $((records * 100)) ] || { echo "the proxy cut too little (${pieces:-0} pieces)"; exit 1; }
fi
if [ "$mode" = hostile ]; then
  grep -q '^Gefaelscht: ' "$dir/p$clients" || { echo "the hostile client sent nothing"; exit 1; }
  # Every forged record was dropped by the host and logged; the talon was reported like a
  # mismatch. No state texts differed, and the other client had nothing to report at all.
  for kind in CGINPUT '_STAPEL(11)' _SPIELINFO _KICK _BLOCKMSG '_STATE('; do
    grep 'Datensatz verworfen' "$dir/p0.err" | grep -qF "$kind" || { echo "the host did not drop the forged $kind"; exit 1; }
  done
  grep -q '^Meldung 30 1 Talon' "$dir/p0.err" || { echo "the host did not report the forged talon"; exit 1; }
  for i in $stayed; do
    ! grep -q 'Spielst.*nde weichen ab' "$dir/p$i.err" || { echo "program $i found the state texts differing"; exit 1; }
  done
  for i in $(seq 1 $((clients - 1))); do
    ! grep -q '^Meldung 30\|Datensatz verworfen\|Talon verworfen\|BLOCKMSG\|gefaelscht' "$dir/p$i.err" || { echo "program $i had a forged record"; exit 1; }
  done
fi
echo "$((clients + 1)) programs, one $game match, the same lines"
