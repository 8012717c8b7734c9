#!/usr/bin/env python3
"""Soak run and strength measure of the Doppelkopf computer player.

Two parts, both through the program's self-play command (the self-play table turns every
Doppelkopf rule option on):

1. Soak: for each strength 1, 2 and 3, N games in seeded runs; every run must finish every
   game (no stall), report nothing with "ACHTUNG!" and end with scores that sum to zero.
   Prints the deals per second of each strength.
2. Strength: matches with seats 1 and 3 at one strength and seats 2 and 4 at another; prints
   each side's average points per game and seat with a 95 % interval, and their difference.

    bench/doppelkopf_strength.py BUILD/bin/schafkopf [--soak 10000] [--soak-run 500]
                                 [--matches 1000] [--games 10] [--strong 3] [--weak 1] [--jobs 3]
"""
import argparse
import statistics
import sys
from concurrent.futures import ThreadPoolExecutor

from selfplay_stats import SUMMARY, report, run, sides


def selfplay(program, seed, games, strengths):
    out = run(program, "doppelkopf", seed, games, strengths)
    text = out.stdout + out.stderr
    m = SUMMARY.search(out.stdout)
    if not m:
        raise RuntimeError(f"seed {seed}: no summary in {text[-800:]!r}")
    played = int(m.group(1))
    scores = [int(x) for x in m.groups()[2:]]
    # Reports about data files a build without data lacks are not the player's business.
    problems = [line for line in text.splitlines()
                if "ACHTUNG!" in line and "Hilfethema" not in line or " steht: " in line]
    return played, int(m.group(2)), scores, problems


def soak(program, strength, total, per_run, jobs, first_seed):
    runs = [(first_seed + i, min(per_run, total - i * per_run)) for i in range((total + per_run - 1) // per_run)]
    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda r: (r, selfplay(program, r[0], r[1], str(strength))), runs))
    games = 0
    speeds = []
    bad = []
    for (seed, want), (played, speed, scores, problems) in results:
        games += played
        speeds.append(speed)
        if played != want:
            bad.append(f"seed {seed}: {played} of {want} games")
        if sum(scores) != 0:
            bad.append(f"seed {seed}: scores {scores} sum to {sum(scores)}")
        bad += [f"seed {seed}: {p}" for p in problems]
    return games, statistics.fmean(speeds), bad


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--soak", type=int, default=10000, help="games per strength (0: no soak)")
    ap.add_argument("--soak-run", type=int, default=500, help="games per self-play run of the soak")
    ap.add_argument("--matches", type=int, default=1000)
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--strong", type=int, default=3)
    ap.add_argument("--weak", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--first-seed", type=int, default=1)
    a = ap.parse_args()
    failed = False
    if a.soak > 0:
        for strength in (1, 2, 3):
            games, speed, bad = soak(a.program, strength, a.soak, a.soak_run, a.jobs, a.first_seed)
            print(f"strength {strength}: {games} games, {speed:.0f} deals/s per run, "
                  f"{'no problems' if not bad else str(len(bad)) + ' problems'}")
            for line in bad[:10]:
                print("   ", line)
            failed = failed or bool(bad)
    if a.matches > 0:
        strengths = f"{a.strong},{a.weak},{a.strong},{a.weak}"
        seeds = range(a.first_seed, a.first_seed + a.matches)
        with ThreadPoolExecutor(a.jobs) as pool:
            results = list(pool.map(lambda s: selfplay(a.program, s, a.games, strengths), seeds))
        report(f"strength {a.strong}", f"strength {a.weak}", [sides(r[2], r[0]) for r in results])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
