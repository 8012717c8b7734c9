#!/usr/bin/env bash
# Sets up, builds the game (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DROVI_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/bin/schafkopf "$@"
