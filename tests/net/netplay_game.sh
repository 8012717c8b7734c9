#!/usr/bin/env bash
# Three headless network programs on loopback start a game of GAME: the host with the rule
# rows RULES and the slots host, client, client, computer, closed; two clients join. Before
# the first deal all three must print the same rows and options, and the same players on
# seats turned by each program's own player number (seat 1 its own).
set -u
program="$1"
game="$2"
rules="$3"
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/user" SDL_AUDIODRIVER=dummy
"$program" --netplay host 127.0.0.1 --port 0 --name Anna --game "$game" --rules "$rules" \
  --seats host,client,client,computer,closed --seconds 60 >"$dir/host" 2>"$dir/host.err" &
host=$!
port=""
for _ in $(seq 1 600); do
  port=$(sed -n 's/^Port: //p' "$dir/host")
  [ -n "$port" ] && break
  kill -0 $host 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { echo "the host printed no port"; cat "$dir/host.err"; exit 1; }
"$program" --netplay join 127.0.0.1 --port "$port" --name Bert --game "$game" --seconds 60 >"$dir/b" 2>"$dir/b.err" &
b=$!
"$program" --netplay join 127.0.0.1 --port "$port" --name Cilli --game "$game" --seconds 60 >"$dir/c" 2>"$dir/c.err" &
c=$!
rc=0
for p in $host $b $c; do wait $p || rc=1; done
for f in host b c; do echo "== $f"; cat "$dir/$f" "$dir/$f.err"; done
[ $rc -eq 0 ] || { echo "a program did not start the game"; exit 1; }
line() { sed -n "s/^$2: //p" "$1"; }
[ "$(line "$dir/host" Regeln)" = "$rules" ] || { echo "the host does not play the rows it was given"; exit 1; }
[ -n "$(line "$dir/host" Optionen)" ] || { echo "the host printed no options"; exit 1; }
# Each seat line names the player the program's own number turns it to, and every program
# seats the same players: player -> name agrees everywhere.
players() {
  local own n
  own=$(line "$1" "Eigene Nummer")
  n=$(grep -c '^Sitz ' "$1")
  [ "$n" -eq 4 ] || { echo "$1: $n seats"; return 1; }
  grep '^Sitz ' "$1" | while IFS=': ' read -r _ seat _ player name; do
    want=$(( (seat - 1 + own - 1) % n + 1 ))
    [ "$player" -eq "$want" ] || { echo "$1: seat $seat holds player $player, not $want"; return 1; }
    echo "$player $name"
  done | sort
}
hostplayers=$(players "$dir/host") || { echo "$hostplayers"; exit 1; }
echo "$hostplayers" | grep -q '^4 Computer 1$' || { echo "the computer slot is not Computer 1"; exit 1; }
for f in b c; do
  [ "$(line "$dir/$f" Regeln)" = "$(line "$dir/host" Regeln)" ] || { echo "$f has other rows"; exit 1; }
  [ "$(line "$dir/$f" Optionen)" = "$(line "$dir/host" Optionen)" ] || { echo "$f has other options"; exit 1; }
  [ "$(line "$dir/$f" "Eigene Nummer")" != 1 ] || { echo "$f plays as the host"; exit 1; }
  mine=$(players "$dir/$f") || { echo "$mine"; exit 1; }
  [ "$mine" = "$hostplayers" ] || { echo "$f seats other players"; exit 1; }
done
echo "three programs, one $game game"
