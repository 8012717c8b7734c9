#!/usr/bin/env bash
# The program's CPU use at rest (the untouched game menu, a table waiting for the player's
# answer) on an Xvfb display with software OpenGL. Goal: the waiting table at most 10 % of a
# core. Build the program first (a Release build: cmake --build build/release).
#
#     bench/idle_cpu.sh [build/release/bin/schafkopf] [--seconds 10]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../build/release/bin/schafkopf}"
shift || true
exec xvfb-run -a -s "-screen 0 1280x800x24" env SDL_VIDEODRIVER=x11 \
  python3 "$here/idle_cpu.py" "$program" "$@"
