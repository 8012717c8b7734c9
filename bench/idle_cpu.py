#!/usr/bin/env python3
"""Start time and CPU use at rest of the program, in one run.

Starts the real program on the X display of DISPLAY (run it through bench/idle_cpu.sh, which
starts Xvfb), each time with a user folder of its own and the screen report
(ROVI_SCREEN_DUMP), and prints:

1. the start time of both editions (the Schafkopf edition and, with --edition 18, all
   games): from the program's start to the first screen report that shows its menu, on a
   first start (an empty user folder: the drawing-speed test runs) and on the starts after
   it (each one ended by a close request, as a player ends it), with the processor time the
   start took;
2. the CPU use while the player looks at a screen and does nothing, in the window look
   (a first start that finds slow drawing) and in the full-screen look (fast drawing):
   the game menu, untouched (its title cards tumble, so it keeps drawing), the main menu of
   all games, untouched, and a Schafkopf table that waits for the player's answer to its
   question (nothing moves).

The pointer is clicked only at the places the screen report gives, and moved off the window
before a measurement. A share of 100 % is one core. Steps a second are the application's
frame steps (the screen report counts them); a resting frame steps without drawing, so a
screen that draws shows its frame rate there only while nothing rests.

    bench/idle_cpu.py BUILD/bin/schafkopf [--seconds 10] [--starts 3] [--skip start|idle]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def readscreen(path):
    """The screen report as a dict: state numbers, dialogs shown, clickable elements."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError:
        return None
    s = {"dialogs": [], "elements": [], "frame": -1}
    for line in lines:
        words = line.split(" ")
        key = words[0]
        if key == "frame":
            s["frame"] = int(words[1])
        elif key == "window":
            s["window"] = [int(w) for w in words[1:5]]
        elif key == "state":
            s["mode"], s["phase"], s["astatus"], s["cur"] = (int(w) for w in words[1:5])
        elif key == "ids":
            ids = [int(w) for w in words[1:11]]
            (s["gamemenu"], s["neuesspiel"], s["options"], s["ingame"], s["results"], s["msg"]) = ids[:6]
            s["hauptmenu"] = ids[9]
        elif key == "hand":
            s["hand"], s["allowcard"], s["onturn"] = (int(w) for w in words[1:4])
        elif key == "dialog":
            s["dialogs"].append(int(words[1]))
        elif key == "el" and len(words) >= 10:
            nums = [int(w) for w in words[1:10]]
            s["elements"].append({"dialog": nums[0], "element": nums[1], "type": nums[2],
                                  "x": (nums[5] + nums[7]) // 2, "y": (nums[6] + nums[8]) // 2,
                                  "caption": " ".join(words[10:])})
    return s if s["frame"] >= 0 and "ids" in "".join(lines[:4]) else None


def find(s, dialog, caption):
    for e in s["elements"]:
        if e["dialog"] == dialog and e["caption"] == caption:
            return e
    return None


def gamemenu(s):
    return s["mode"] == 0 and s["gamemenu"] in s["dialogs"] and find(s, s["gamemenu"], "Neues Spiel")


def mainmenu(s):
    return s["mode"] == 0 and s["hauptmenu"] in s["dialogs"]


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def click(e):
    xdo("mousemove", "--sync", e["x"], e["y"])
    xdo("click", "1")


def away():
    """The pointer off the window, in the screen's far corner."""
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True)
    w, h = (int(v) for v in out.stdout.split()) if out.returncode == 0 else (1280, 800)
    xdo("mousemove", "--sync", w - 1, h - 1)


def cputicks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime of every thread


def measure(pid, seconds, dump):
    """Share of one core in %, and the application's frame steps a second (drawn or not)."""
    hz = os.sysconf("SC_CLK_TCK")
    s0 = readscreen(dump)
    t0, c0 = time.monotonic(), cputicks(pid)
    time.sleep(seconds)
    t1, c1 = time.monotonic(), cputicks(pid)
    s1 = readscreen(dump)
    steps = (s1["frame"] - s0["frame"]) / (t1 - t0) if s0 and s1 else float("nan")
    return 100.0 * (c1 - c0) / hz / (t1 - t0), steps


def waitfor(dump, proc, what, test, timeout=600, poll=0.2):
    """The first report that passes `test`, acting on the way with `test`'s side effects."""
    end = time.monotonic() + timeout
    last = -1
    while time.monotonic() < end:
        if proc.poll() is not None:
            sys.exit(f"the program ended while waiting for {what}")
        time.sleep(poll)
        s = readscreen(dump)
        if not s or s["frame"] == last:
            continue
        last = s["frame"]
        if test(s):
            return s
    sys.exit(f"timed out waiting for {what}")


class Run:
    """One start of the program with the user folder `home` (kept between runs)."""

    def __init__(self, program, home, args=(), extra=None):
        self.dump = os.path.join(home, "screen.txt")
        if os.path.exists(self.dump):
            os.remove(self.dump)
        env = {k: v for k, v in os.environ.items() if k in ("DISPLAY", "XAUTHORITY", "PATH", "LP_NUM_THREADS")}
        env.update(HOME=home, XDG_DATA_HOME=home + "/.local/share", SDL_VIDEODRIVER="x11",
                   SDL_AUDIODRIVER="dummy", ROVI_SCREEN_DUMP=self.dump)
        env.update(extra or {})
        self.started = time.monotonic()
        self.proc = subprocess.Popen([os.path.abspath(program), *args], env=env,
                                     cwd=os.path.dirname(os.path.abspath(program)))

    def end(self):
        """A close request (as the window's close), then a kill when it does not end."""
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def starttime(program, home, edition):
    """Seconds from the start to the menu, and the processor seconds taken until then."""
    args = ("--edition", "18") if edition == 18 else ()
    run = Run(program, home, args)
    try:
        test = mainmenu if edition == 18 else gamemenu
        waitfor(run.dump, run.proc, "the menu", test, poll=0.01)
        wall = time.monotonic() - run.started
        cpu = cputicks(run.proc.pid) / os.sysconf("SC_CLK_TCK")
        # A start counts itself a first start until its frame loop has run two seconds: the
        # next start is a second start only when this one runs on a while.
        time.sleep(3.0)
    finally:
        run.end()
    return wall, cpu


def starts(program, count):
    for edition, name in ((6, "Schafkopf edition"), (18, "all games        ")):
        home = tempfile.mkdtemp(prefix="startbench")
        try:
            first, firstcpu = starttime(program, home, edition)
            later = [starttime(program, home, edition) for _ in range(count)]
        finally:
            shutil.rmtree(home, ignore_errors=True)
        walls = [w for w, _ in later]
        print(f"start, {name}: first {first:5.2f} s ({firstcpu:4.2f} s CPU), "
              f"second {statistics.median(walls):5.2f} s (median of {len(walls)}, "
              f"{min(walls):4.2f} .. {max(walls):4.2f}; {statistics.median(c for _, c in later):4.2f} s CPU)",
              flush=True)


def answerbox(run):
    """Answers the message box a first start shows after two seconds (its note on slow
    drawing), so that the untouched menu is measured, not the box over it."""
    time.sleep(2.5)
    for _ in range(20):
        s = readscreen(run.dump)
        box = [e for e in s["elements"] if e["dialog"] == s["msg"] and e["type"] in (0, 10)
               and e["caption"].startswith("!")] if s and s["msg"] in s["dialogs"] else []
        if not box:
            return
        click(box[0])
        time.sleep(0.5)


def idle(program, look, speed, seconds, settle):
    """The rest figures in one look, chosen by the drawing speed a first start finds."""
    home = tempfile.mkdtemp(prefix="idlecpu")
    extra = {"ROVI_DRAWING_SPEED": str(speed)}
    try:
        run = Run(program, home, ("--edition", "18"), extra)
        try:
            s = waitfor(run.dump, run.proc, "the main menu", mainmenu)
            answerbox(run)
            away()
            time.sleep(settle)
            share, steps = measure(run.proc.pid, seconds, run.dump)
            w = s["window"]
            print(f"{look} ({w[2]}x{w[3]}), main menu of all games, untouched: {share:6.1f} % of a core, "
                  f"{steps:5.1f} steps/s", flush=True)
        finally:
            run.end()

        run = Run(program, home, (), extra)
        try:
            s = waitfor(run.dump, run.proc, "the game menu", gamemenu)
            answerbox(run)
            away()
            time.sleep(settle)
            share, steps = measure(run.proc.pid, seconds, run.dump)
            print(f"{look}, game menu, untouched:               {share:6.1f} % of a core, {steps:5.1f} steps/s",
                  flush=True)

            def towards_question(s):
                # A message box (the slow-drawing note of a first start) is answered first.
                box = [e for e in s["elements"] if e["dialog"] == s["msg"] and e["type"] in (0, 10)
                       and e["caption"].startswith("!")]
                if box:
                    click(box[0])
                    time.sleep(0.5)
                    return False
                if s["mode"] == 0:
                    if s["options"] in s["dialogs"] and find(s, s["options"], "Starten"):
                        click(find(s, s["options"], "Starten"))
                    elif s["neuesspiel"] in s["dialogs"] and find(s, s["neuesspiel"], "Einzelspiel"):
                        click(find(s, s["neuesspiel"], "Einzelspiel"))
                    elif s["gamemenu"] in s["dialogs"] and find(s, s["gamemenu"], "Neues Spiel"):
                        click(find(s, s["gamemenu"], "Neues Spiel"))
                    time.sleep(0.5)
                    return False
                buttons = [e for e in s["elements"]
                           if e["dialog"] == s["ingame"] and e["type"] in (0, 10) and e["caption"]]
                return s["cur"] == s["ingame"] and s["ingame"] in s["dialogs"] and s["onturn"] == 1 and buttons

            waitfor(run.dump, run.proc, "the player's question", towards_question)
            away()
            time.sleep(settle)
            share, steps = measure(run.proc.pid, seconds, run.dump)
            after = readscreen(run.dump)
            still = after and after["cur"] == after["ingame"] and after["onturn"] == 1
            print(f"{look}, table waiting for the answer:       {share:6.1f} % of a core, {steps:5.1f} steps/s"
                  f"{'' if still else '  (the question went away during the measurement!)'}", flush=True)
        finally:
            run.end()
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program")
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--settle", type=float, default=3.0, help="wait before each measurement")
    ap.add_argument("--starts", type=int, default=3, help="starts after the first one, per edition")
    ap.add_argument("--skip", choices=("start", "idle"), help="leave one part out")
    a = ap.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("needs an X display: run bench/idle_cpu.sh")
    print(f"load average: {' '.join(open('/proc/loadavg').read().split()[:3])} on {os.cpu_count()} cores", flush=True)
    if a.skip != "start":
        starts(a.program, a.starts)
    if a.skip != "idle":
        # A first start's drawing test picks the look: slow drawing the window, fast drawing
        # the full screen.
        idle(a.program, "window look", 8, a.seconds, a.settle)
        idle(a.program, "full-screen look", 600, a.seconds, a.settle)
    print(f"load average: {' '.join(open('/proc/loadavg').read().split()[:3])}", flush=True)


if __name__ == "__main__":
    main()
