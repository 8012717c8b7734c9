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
import sys
from collections import defaultdict

from selfplay_stats import chunklines, interval, overseeds, report


def chunk(program, game, first, count, games, strong, weak):
    argv = [program, game, str(first), str(count), str(games), str(strong), str(weak)]
    return [(int(s), int(g), float(x), float(y)) for s, g, x, y in
            (line.split() for line in chunklines(argv, first, count))]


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
    rows = overseeds(a.first_seed, a.seeds, a.jobs,
                     lambda first, count: chunk(a.program, a.game, first, count, a.games, a.strong, a.weak))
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
