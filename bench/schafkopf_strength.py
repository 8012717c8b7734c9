#!/usr/bin/env python3
"""Measures how much better the stronger Schafkopf computer player plays.

Runs N seeded matches with the program's self-play command, seats 1 and 3 at one strength
and seats 2 and 4 at another (so that each side meets the other at every position of the
table), and prints each side's average points per game with a 95 % interval.

    bench/schafkopf_strength.py BUILD/bin/schafkopf [--matches 2000] [--games 8]
                                 [--strong 3] [--weak 1] [--jobs 4]
"""
import argparse
import math
import re
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def match(program, seed, games, strong, weak):
    strengths = f"{strong},{weak},{strong},{weak}"
    out = subprocess.run([program, "--selfplay", "schafkopf", "--games", str(games), "--seed", str(seed),
                          "--strength", strengths], capture_output=True, text=True, check=True,
                         env={"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "PATH": "/usr/bin:/bin"})
    m = re.search(r"scores=(-?\d+),(-?\d+),(-?\d+),(-?\d+)", out.stdout)
    if not m:
        raise RuntimeError(f"seed {seed}: no scores in {out.stdout!r} {out.stderr[-500:]!r}")
    s = [int(x) for x in m.groups()]
    # Points per game and seat of each side.
    return (s[0] + s[2]) / 2 / games, (s[1] + s[3]) / 2 / games


def interval(values):
    mean = statistics.fmean(values)
    half = 1.96 * statistics.stdev(values) / math.sqrt(len(values)) if len(values) > 1 else float("nan")
    return mean, half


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
    strong = [r[0] for r in results]
    weak = [r[1] for r in results]
    diff = [x - y for x, y in results]
    for label, values in ((f"strength {a.strong}", strong), (f"strength {a.weak}", weak),
                          ("difference", diff)):
        mean, half = interval(values)
        print(f"{label:>12}: {mean:+.3f} points per game and seat, 95 % interval {mean - half:+.3f} .. {mean + half:+.3f}")
    mean, half = interval(diff)
    print("stronger side wins on average" if mean - half > 0 else "NO significant advantage of the stronger side")
    return 0 if mean > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
