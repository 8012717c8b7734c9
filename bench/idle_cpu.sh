#!/usr/bin/env bash
# In one run on an Xvfb display with software OpenGL: the start time of both editions to
# their menu (a first start and the starts after it), and the program's CPU use at rest (the
# untouched menus, a table waiting for the player's answer) in the window look and the
# full-screen look. Goals: a start under 1 s (a first start under 3 s), the untouched menu at
# most 10 % of a core, the waiting table about 5 %. Build the program first (a Release build:
# cmake --build build/release).
#
#     bench/idle_cpu.sh [build/release/bin/schafkopf] [--seconds 10] [--starts 3] [--skip start|idle]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../build/release/bin/schafkopf}"
shift || true
exec xvfb-run -a -s "-screen 0 1280x800x24" env SDL_VIDEODRIVER=x11 \
  python3 "$here/idle_cpu.py" "$program" "$@"
