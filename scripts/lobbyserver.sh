#!/usr/bin/env bash
# Sets up, builds the lobby and relay server (optimised) and starts it with the settings file
# beside it (build/server/bin/lobbyserver.conf), or with the switches given
# (docs/lobbyserver.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/server -DCMAKE_BUILD_TYPE=Release -DROVI_TESTS=OFF >/dev/null
cmake --build build/server -j"$(nproc)" --target lobbyserver
if (($#)); then
  exec build/server/bin/lobbyserver "$@"
fi
exec build/server/bin/lobbyserver --config=build/server/bin/lobbyserver.conf
