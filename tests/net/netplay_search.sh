#!/usr/bin/env bash
# Headless programs on loopback find offered games as "Verbinden" with an empty address does:
#   netplay_search.sh PROGRAM
# Host A (127.0.0.2) gathers: its seats wait for a guest. Host B (127.0.0.3, the same game
# and UDP ports) plays at once, its own seat left alone. Then:
#  - a UDP query to A's address lists A with its table's description; one to B lists nothing;
#  - while streams of malformed datagrams go to A's UDP port and to the searcher's port, a
#    search still lists A (both read and log the junk); after the streams A still answers;
#  - with the searcher's UDP port held by another socket (A's listener) the search scans over
#    TCP: of B and A only A is listed, with the same description.
# Every datagram and connection goes to 127.0.0.0/8; every wait waits for a condition.
set -u
program="$1"
dir=$(mktemp -d)
trap 'touch "$dir/stop"; kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/user" SDL_AUDIODRIVER=dummy
fail() {
  echo "$*"
  for f in "$dir"/*; do [ -f "$f" ] && { echo "== ${f##*/}"; head -40 "$f"; }; done
  exit 1
}

# Waits until FILE has a line matching PATTERN while process PID lives (at most 60 s).
waitfor() {
  for _ in $(seq 1 600); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    kill -0 "$3" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "$2" "$1" 2>/dev/null
}

"$program" --netplay host 127.0.0.2 --port 0 --udpport 0 --name Anna --game schafkopf --rules 112221222 \
  --seats host,client,computer,computer --seconds 90 >"$dir/a" 2>"$dir/a.err" &
hosta=$!
waitfor "$dir/a" '^UDP-Port: ' "$hosta" || fail "host A printed no ports"
port=$(sed -n 's/^Port: //p' "$dir/a")
udp=$(sed -n 's/^UDP-Port: //p' "$dir/a")
[ "$udp" -gt 0 ] || fail "host A has no UDP listener"
"$program" --netplay host 127.0.0.3 --port "$port" --udpport "$udp" --name Bert --game schafkopf \
  --rules 112221222 --seats host,computer,computer,computer --idle --seconds 90 >"$dir/b" 2>"$dir/b.err" &
hostb=$!
waitfor "$dir/b" '^Eigene Nummer: ' "$hostb" || fail "host B did not start its game"

# One search: search NAME ARGS... (output in $dir/NAME, error output in $dir/NAME.err).
search() {
  local name="$1"
  shift
  "$program" --netplay search "$@" --game schafkopf --udpport "$udp" --port "$port" >"$dir/$name" 2>"$dir/$name.err"
}
found() { grep '^Gefunden: ' "$dir/$1"; }

# A query to the gathering host's address lists it.
search udp 127.0.0.2 --searchport 0 || fail "the query to host A found nothing"
grep -qx 'Suche per UDP: 1 Spiele' "$dir/udp" || fail "the query to host A did not list one game by UDP"
[ "$(found udp | wc -l)" -eq 1 ] || fail "the query to host A listed more than one game"
found udp | grep -q '^Gefunden: 127\.0\.0\.2 Tisch von Anna (' || fail "host A is not listed with its table"
description=$(found udp | sed 's/^Gefunden: [^ ]* //')

# A host whose game runs is not listed.
! search running 127.0.0.3 --searchport 0 || fail "the query to the running host B found a game"
grep -qx 'Suche per UDP: 0 Spiele' "$dir/running" || fail "the query to host B was no UDP search"

# Streams of malformed datagrams to host A and to the searcher's port while it searches: the
# length byte alone, a length byte longer than what follows, 300 bytes of 0xff, another
# program's identifier, an answer's length with a broken rule text, a length byte neither 5
# nor 21 or more, a rule text of nines. Each printf is one datagram.
zeros=$(printf '\\x00%.0s' $(seq 21))
ffs=$(printf '\\xff%.0s' $(seq 300))
nines=$(printf '9%.0s' $(seq 33))
junk=('\x05' '\xc8x' "$ffs" '\x05schax' "\\x15$zeros" '\x07schafaa' "\\x21$nines")
flood() {
  exec 3>"/dev/udp/$1/$2" || return
  while [ ! -e "$dir/stop" ]; do
    # shellcheck disable=SC2059  # the escapes of the junk are printf's to expand
    for j in "${junk[@]}"; do printf "$j" >&3 2>/dev/null; done
    sleep 0.01  # pacing only: the host reads what waits every frame
  done
}
flood 127.0.0.2 "$udp" &
flooders=($!)
# The searcher's port must be known before it listens: a free one a moment ago is not to be
# had from the shell, so a taken one (the search then scans instead) is tried again.
for _ in 1 2 3 4 5; do
  searchport=$((20000 + RANDOM % 12000))
  flood 127.0.0.1 "$searchport" &
  flooder=$!
  search flooded 127.0.0.2 --searchport "$searchport"
  kill "$flooder" 2>/dev/null
  grep -q '^Suche per UDP' "$dir/flooded" && break
done
touch "$dir/stop"
kill "${flooders[@]}" 2>/dev/null
grep -qx 'Suche per UDP: 1 Spiele' "$dir/flooded" || fail "the flooded search did not find host A by UDP"
[ "$(found flooded)" = "Gefunden: 127.0.0.2 $description" ] || fail "the flooded search lists something else"
grep -q '^Netz: UDP von 127\.0\.0\.1 verworfen' "$dir/flooded.err" || fail "the searcher read no junk"
[ "$(grep -c 'verworfen' "$dir/flooded.err")" -eq 1 ] || fail "the searcher logged the junk more than once"
waitfor "$dir/a.err" '^Netz: UDP von 127\.0\.0\.1 verworfen' "$hosta" || fail "host A read no junk"
[ "$(grep -c 'verworfen' "$dir/a.err")" -eq 1 ] || fail "host A logged the junk more than once"
kill -0 "$hosta" || fail "host A is gone"
search after 127.0.0.2 --searchport 0 || fail "after the streams the query to host A found nothing"
[ "$(found after)" = "Gefunden: 127.0.0.2 $description" ] || fail "after the streams host A is not listed"

# The searcher's UDP port is held by host A's listener: the socket fails, the search scans
# the hosts over TCP, the running host B first.
search scanned 127.0.0.2 --searchport "$udp" --scanhosts "127.0.0.3 127.0.0.2" || fail "the scan found nothing"
grep -qx 'Suche per TCP: 1 Spiele' "$dir/scanned" || fail "the scan did not list one game"
[ "$(found scanned)" = "Gefunden: 127.0.0.2 $description" ] || fail "the scan lists something else than host A"
grep -q '^Netz: UDP-Suche: .*TCP' "$dir/scanned.err" || fail "the searcher did not say why it scans"
! search scannedrunning 127.0.0.3 --searchport "$udp" || fail "the scan listed the running host B"
grep -qx 'Suche per TCP: 0 Spiele' "$dir/scannedrunning" || fail "the scan of host B was no TCP scan"
kill -0 "$hosta" || fail "host A is gone"
kill -0 "$hostb" || fail "host B is gone"
echo "found by query, by scan and through the junk; the running game not listed"
