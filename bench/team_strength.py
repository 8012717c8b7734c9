#!/usr/bin/env python3
"""How much stronger computer seats gain over weaker ones in a four-seat game, on the same
deals: each seed's match is played twice, the stronger strength once at seats 1 and 3 and once
at 2 and 4. Prints the gain of the stronger seats (a team in Jass, two single seats in
Schwimmen) in points a game and seat, with a 95 % interval over the seeds. Canasta's self-play
changes its seats from game to game (seats 5 and 6 play at the strengths of seats 1 and 2), so
that each seating meets both strengths on both sides.

    bench/team_strength.py BUILD/bin/schafkopf jass|schwimmen|canasta [--matches 400] [--games 10]
                           [--strong 3] [--weak 1] [--jobs 4]
"""
import argparse
import sys
from concurrent.futures import ThreadPoolExecutor

from selfplay_stats import SCORES, interval, run, sides


def gain(program, game, seed, games, strong, weak):
    """The stronger team's points a game over the weaker one's, both seatings of one seed."""
    result = []
    for seating in (f"{strong},{weak},{strong},{weak}", f"{weak},{strong},{weak},{strong}"):
        out = run(program, game, seed, games, seating, check=True)
        m = SCORES.search(out.stdout)
        if not m:
            raise RuntimeError(f"seed {seed}: no scores in {out.stdout!r} {out.stderr[-500:]!r}")
        result.append(sides([int(x) for x in m.groups()], games))
    (a13, a24), (b13, b24) = result
    return ((a13 - a24) + (b24 - b13)) / 2


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("game")
    ap.add_argument("--matches", type=int, default=400)
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--strong", type=int, default=3)
    ap.add_argument("--weak", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--first-seed", type=int, default=1)
    a = ap.parse_args()
    seeds = range(a.first_seed, a.first_seed + a.matches)
    with ThreadPoolExecutor(a.jobs) as pool:
        gains = list(pool.map(lambda s: gain(a.program, a.game, s, a.games, a.strong, a.weak), seeds))
    mean, half = interval(gains)
    print(f"{a.game}: strength {a.strong} over {a.weak}, {len(gains)} seeds of {a.games} games each way: "
          f"{mean:+.2f} points a game and seat (95 % interval {mean - half:+.2f} .. {mean + half:+.2f})")
    return 0 if mean - half > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
