#!/usr/bin/env bash
# Three headless network programs on loopback: one hosts, two join; each sends a chat line
# once it knows all three players and ends when it has all three lines. All three must list
# the same players and have the same chat lines.
set -u
program="$1"
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/user" SDL_AUDIODRIVER=dummy
"$program" --netplay host 127.0.0.1 --port 0 --name Anna --peers 3 --seconds 60 >"$dir/host" 2>"$dir/host.err" &
host=$!
# The host prints its port once it listens.
port=""
for _ in $(seq 1 600); do
  port=$(sed -n 's/^Port: //p' "$dir/host")
  [ -n "$port" ] && break
  kill -0 $host 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { echo "the host printed no port"; cat "$dir/host.err"; exit 1; }
"$program" --netplay join 127.0.0.1 --port "$port" --name Bert --peers 3 --seconds 60 >"$dir/b" 2>"$dir/b.err" &
b=$!
"$program" --netplay join 127.0.0.1 --port "$port" --name Cilli --peers 3 --seconds 60 >"$dir/c" 2>"$dir/c.err" &
c=$!
rc=0
for p in $host $b $c; do wait $p || rc=1; done
for f in host b c; do echo "== $f"; cat "$dir/$f" "$dir/$f.err"; done
[ $rc -eq 0 ] || { echo "a program did not finish"; exit 1; }
players() { grep '^Spieler ' "$1"; }
chat() { grep '^Chat: ' "$1" | sort; }
[ "$(players "$dir/host" | wc -l)" -eq 3 ] || { echo "the host does not list three players"; exit 1; }
for f in b c; do
  [ "$(players "$dir/host")" = "$(players "$dir/$f")" ] || { echo "$f lists other players"; exit 1; }
  [ "$(chat "$dir/host")" = "$(chat "$dir/$f")" ] || { echo "$f has other chat lines"; exit 1; }
done
[ "$(chat "$dir/host" | wc -l)" -eq 3 ] || { echo "not three chat lines"; exit 1; }
echo "three programs, the same players"
