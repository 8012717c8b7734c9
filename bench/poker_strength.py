#!/usr/bin/env python3
"""How much better one Poker computer strength plays than another, on the same deals.

Runs bench_pokerstrength (build with -DROVI_BENCH=ON) over seed ranges in parallel: each
seed's hands are played twice, the stronger strength once at seats 1, 3 and 5 and once at
2, 4 and 6. Seat 1 always plays as strength 3 (the player's seat): every seat's chips count
for the strength it played with. Prints each side's chips won per hand and seat with a 95 %
interval over the seeds, and their difference. By default every seat plays with the case base
the program ships (the data folder's "brain.txt", learnt by the build); --learn L first
teaches an empty base in a seeded pass of L hands (learning mode 1) and keeps it for every
seed; --learn 0 plays with an empty base.

With an empty base every decision after the flop comes from the rule decider, which reads the
exact win chances without any noise: both strengths then play the same after the flop, and
strength shows only before the flop (the noise on the table chances, the style shift and raise
factor, a beginner's high level taken as a call) and in the safety rules that read the seat's
noisy situation (a fold kept as a call, a big call given up). The difference is small with an
empty base; the case base is where strength 3 pulls away.

    bench/poker_strength.py BUILD/bin/bench_pokerstrength [--seeds 200] [--hands 50]
                            [--strong 3] [--weak 1] [--learn -1] [--jobs 4]
"""
import argparse
import sys

from selfplay_stats import chunklines, overseeds, report


def chunk(program, first, count, hands, strong, weak, learn):
    argv = [program, str(first), str(count), str(hands), str(strong), str(weak), str(learn)]
    return [tuple(int(v) for v in line.split()) for line in chunklines(argv, first, count)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--seeds", type=int, default=200)
    ap.add_argument("--hands", type=int, default=50)
    ap.add_argument("--strong", type=int, default=3)
    ap.add_argument("--weak", type=int, default=1)
    ap.add_argument("--learn", type=int, default=-1, help="-1 the shipped base, 0 empty, L learnt in L hands")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--first-seed", type=int, default=1)
    a = ap.parse_args()
    rows = overseeds(a.first_seed, a.seeds, a.jobs,
                     lambda first, count: chunk(a.program, first, count, a.hands, a.strong, a.weak, a.learn))
    # Per seed: each side's chips per hand and seat (a seed whose side played no hand is left out).
    results = [(strong / ns, weak / nw) for _, strong, ns, weak, nw in rows if ns > 0 and nw > 0]
    base = (f"a case base learnt in {a.learn} hands" if a.learn > 0 else
            "an empty case base" if a.learn == 0 else "the shipped case base")
    print(f"poker: {len(results)} seeds of {a.hands} hands twice, seats swapped, with {base}")
    mean = report(f"strength {a.strong}", f"strength {a.weak}", results)
    return 0 if mean > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
