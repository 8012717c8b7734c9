#!/usr/bin/env bash
# Frames a second of the full table (mirror image and shadows, mode 5) at 1280 x 720 with 1,
# 2 and 4 rasteriser threads, and the CPU time per frame, which a busy machine hardly changes:
#   bench/tablefps.sh [build/release/bin]
# With CALLGRIND=1 it also counts the instructions of one frame (all threads), the figure no
# load changes at all: valgrind runs 0 and 10 frames and the difference is divided by 10.
set -euo pipefail
bin=${1:-build/release/bin}
cd "$bin"
export SDL_VIDEODRIVER=offscreen
./bench_table --benchmark_filter=NONE 2>/dev/null | grep -E '^(renderer|frame mode)' || true
for t in 1 2 4; do
  line=$(LP_NUM_THREADS=$t ./bench_table --benchmark_filter='BM_Frame/5' --benchmark_min_time=3 2>/dev/null |
         grep 'BM_Frame/5')
  fps=$(sed -E 's/.*fps=([0-9.]+).*/\1/' <<<"$line")
  cpu=$(sed -E 's/.*cpu_ms=([0-9.]+).*/\1/' <<<"$line")
  printf 'threads %d: %6.1f frames a second, %6.1f ms CPU a frame\n' "$t" "$fps" "$cpu"
done
if [ "${CALLGRIND:-0}" = 1 ] && command -v valgrind >/dev/null; then
  count() {
    TABLEBENCH_FRAMES=$1 LP_NUM_THREADS=1 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
      ./bench_table 2>&1 | sed -nE 's/.*Collected : ([0-9]+).*/\1/p'
  }
  zero=$(count 0)
  ten=$(count 10)
  echo "instructions a frame (callgrind, 1 thread): $(((ten - zero) / 10))"
fi
