#!/usr/bin/env python3
"""How much better one computer strength plays than another, on duplicate deals.

Runs bench_strength (build with -DROVI_BENCH=ON) over seed ranges in parallel: each seed's
match is played twice on the same deals, the stronger strength once at seats 1 and 3 and
once at 2 and 4. Prints each side's points per game and seat with a 95 % interval over the
matches, their difference, and the difference by the game's number in the match.

    bench/duplicate_strength.py BUILD/bin/bench_strength doppelkopf [--seeds 400]
                                [--games 10] [--strong 3] [--weak 2] [--jobs 4]
"""
import argparse
import statistics
import subprocess
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

from selfplay_stats import ENV, interval, report


def chunk(program, game, first, count, games, strong, weak):
    out = subprocess.run([program, game, str(first), str(count), str(games), str(strong), str(weak)],
                         capture_output=True, text=True, env=ENV)
    if out.returncode != 0:
        raise RuntimeError(f"seeds {first}..{first + count - 1}: {out.stderr[-800:]}")
    return [(int(s), int(g), float(x), float(y)) for s, g, x, y in (line.split() for line in out.stdout.splitlines())]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("game")
    ap.add_argument("--seeds", type=int, default=400)
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--strong", type=int, default=3)
    ap.add_argument("--weak", type=int, default=2)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--first-seed", type=int, default=1)
    a = ap.parse_args()
    per = max(1, a.seeds // (a.jobs * 4))
    starts = range(a.first_seed, a.first_seed + a.seeds, per)
    with ThreadPoolExecutor(a.jobs) as pool:
        parts = pool.map(lambda s: chunk(a.program, a.game, s, min(per, a.first_seed + a.seeds - s), a.games,
                                         a.strong, a.weak), starts)
        rows = [r for part in parts for r in part]
    matches = defaultdict(list)
    bygame = defaultdict(list)
    for seed, game, strong, weak in rows:
        matches[seed].append((strong, weak))
        bygame[game].append(strong - weak)
    results = [(statistics.fmean(s for s, _ in m), statistics.fmean(w for _, w in m)) for m in matches.values()]
    print(f"{a.game}: {len(results)} duplicate matches of {a.games} games")
    mean = report(f"strength {a.strong}", f"strength {a.weak}", results)
    for game in sorted(bygame):
        m, half = interval(bygame[game])
        print(f"   game {game:>3}: difference {m:+.3f}, 95 % interval {m - half:+.3f} .. {m + half:+.3f}")
    return 0 if mean > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
