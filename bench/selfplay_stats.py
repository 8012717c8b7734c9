"""Shared by the strength scripts: one run of the program's self-play command, the points per
game of the two sides of a match, and the report of the two sides with 95 % intervals."""
import math
import re
import statistics
import subprocess
from concurrent.futures import ThreadPoolExecutor

ENV = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "PATH": "/usr/bin:/bin"}
SUMMARY = re.compile(r"games=(\d+) deals/s=(\d+) checksum=\S+ scores=(-?\d+),(-?\d+),(-?\d+),(-?\d+)")
SCORES = re.compile(r"scores=(-?\d+),(-?\d+),(-?\d+),(-?\d+)")


def run(program, game, seed, games, strengths, check=False):
    """One self-play match; its output as a CompletedProcess (check: a failed run raises)."""
    return subprocess.run([program, "--selfplay", game, "--games", str(games), "--seed", str(seed),
                           "--strength", strengths], capture_output=True, text=True, check=check, env=ENV)


def chunklines(argv, first, count):
    """The output lines of one bench program run over the seeds first .. first + count - 1;
    a failed run raises with the end of its error output."""
    out = subprocess.run(argv, capture_output=True, text=True, env=ENV)
    if out.returncode != 0:
        raise RuntimeError(f"seeds {first}..{first + count - 1}: {out.stderr[-800:]}")
    return out.stdout.splitlines()


def overseeds(first_seed, seeds, jobs, runchunk):
    """The rows of runchunk(first, count) over the seeds, in chunks run `jobs` at a time."""
    per = max(1, seeds // (jobs * 4))
    starts = range(first_seed, first_seed + seeds, per)
    with ThreadPoolExecutor(jobs) as pool:
        parts = pool.map(lambda s: runchunk(s, min(per, first_seed + seeds - s)), starts)
        return [r for part in parts for r in part]


def sides(scores, games):
    """Points per game and seat of seats 1 and 3, and of seats 2 and 4."""
    return (scores[0] + scores[2]) / 2 / games, (scores[1] + scores[3]) / 2 / games


def interval(values):
    mean = statistics.fmean(values)
    half = 1.96 * statistics.stdev(values) / math.sqrt(len(values)) if len(values) > 1 else float("nan")
    return mean, half


def report(strong_label, weak_label, results):
    """Prints each side's average with its interval and their difference, and whether the
    stronger side wins significantly; `results` holds (strong, weak) per match. Returns the
    mean difference."""
    strong = [r[0] for r in results]
    weak = [r[1] for r in results]
    diff = [x - y for x, y in results]
    for label, values in ((strong_label, strong), (weak_label, weak), ("difference", diff)):
        mean, half = interval(values)
        print(f"{label:>12}: {mean:+.3f} points per game and seat, 95 % interval "
              f"{mean - half:+.3f} .. {mean + half:+.3f}")
    mean, half = interval(diff)
    print("stronger side wins on average" if mean - half > 0 else "NO significant advantage of the stronger side")
    return mean
