#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display number itself and tells
# it through a file descriptor (-displayfd), so window tests may start side by side without
# two of them taking the same display. Usage: onxvfb.sh <screen, e.g. 1280x720x24> <command...>
set -u
screen="$1"
shift
numberfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -f "$numberfile"
}
trap cleanup EXIT
for _ in $(seq 300); do
  [ -s "$numberfile" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "onxvfb: the X server did not start" >&2
    exit 1
  fi
  sleep 0.1
done
number="$(tr -dc '0-9' <"$numberfile")"
if [ -z "$number" ]; then
  echo "onxvfb: the X server gave no display number" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
