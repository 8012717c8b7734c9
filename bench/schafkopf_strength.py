#!/usr/bin/env python3
"""Measures how much better the stronger Schafkopf computer player plays.

Runs N seeded matches with the program's self-play command, seats 1 and 3 at one strength
and seats 2 and 4 at another (so that each side meets the other at every position of the
table), and prints each side's average points per game with a 95 % interval.

    bench/schafkopf_strength.py BUILD/bin/schafkopf [--matches 2000] [--games 8]
                                 [--strong 3] [--weak 1] [--jobs 4]
"""
import argparse
import sys
from concurrent.futures import ThreadPoolExecutor

from selfplay_stats import SCORES, report, run, sides


def match(program, seed, games, strong, weak):
    out = run(program, "schafkopf", seed, games, f"{strong},{weak},{strong},{weak}", check=True)
    m = SCORES.search(out.stdout)
    if not m:
        raise RuntimeError(f"seed {seed}: no scores in {out.stdout!r} {out.stderr[-500:]!r}")
    return sides([int(x) for x in m.groups()], games)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--matches", type=int, default=2000)
    ap.add_argument("--games", type=int, default=8)
    ap.add_argument("--strong", type=int, default=3)
    ap.add_argument("--weak", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--first-seed", type=int, default=1)
    a = ap.parse_args()
    seeds = range(a.first_seed, a.first_seed + a.matches)
    with ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda s: match(a.program, s, a.games, a.strong, a.weak), seeds))
    mean = report(f"strength {a.strong}", f"strength {a.weak}", results)
    return 0 if mean > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
