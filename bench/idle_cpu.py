#!/usr/bin/env python3
"""CPU use of the program while the player looks at a screen and does nothing.

Starts the real program on the X display of DISPLAY (run it through bench/idle_cpu.sh, which
starts Xvfb), with a user folder of its own and the screen report (ROVI_SCREEN_DUMP), and
measures the processor time it takes over a stretch of wall time in two places:

1. the game menu, untouched (its title cards tumble, so it keeps drawing);
2. a Schafkopf table that waits for the player's answer to its question (nothing moves).

The pointer is clicked only at the places the screen report gives, and moved off the window
before a measurement. Prints the share of one core each place takes (100 % = one core) and
the application's frame steps a second (the screen report counts them; a resting frame steps
without drawing).

    bench/idle_cpu.py BUILD/bin/schafkopf [--seconds 10]
"""
import argparse
import os
import shutil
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


def waitfor(dump, proc, what, test, timeout=600):
    """The first report that passes `test`, acting on the way with `test`'s side effects."""
    end = time.monotonic() + timeout
    last = -1
    while time.monotonic() < end:
        if proc.poll() is not None:
            sys.exit(f"the program ended while waiting for {what}")
        time.sleep(0.2)
        s = readscreen(dump)
        if not s or s["frame"] == last:
            continue
        last = s["frame"]
        if test(s):
            return s
    sys.exit(f"timed out waiting for {what}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program")
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--settle", type=float, default=3.0, help="wait before each measurement")
    a = ap.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("needs an X display: run bench/idle_cpu.sh")

    home = tempfile.mkdtemp(prefix="idlecpu")
    dump = os.path.join(home, "screen.txt")
    env = {k: v for k, v in os.environ.items() if k in ("DISPLAY", "XAUTHORITY", "PATH", "LP_NUM_THREADS")}
    env.update(HOME=home, XDG_DATA_HOME=home + "/.local/share", SDL_VIDEODRIVER="x11",
               SDL_AUDIODRIVER="dummy", ROVI_SCREEN_DUMP=dump)
    proc = subprocess.Popen([os.path.abspath(a.program)], env=env, cwd=os.path.dirname(os.path.abspath(a.program)))
    try:
        s = waitfor(dump, proc, "the game menu", lambda s: s["mode"] == 0 and s["gamemenu"] in s["dialogs"]
                    and find(s, s["gamemenu"], "Neues Spiel"))
        away()
        time.sleep(a.settle)
        menu, steps = measure(proc.pid, a.seconds, dump)
        print(f"game menu, untouched:               {menu:6.1f} % of a core, {steps:5.1f} steps/s", flush=True)

        def towards_question(s):
            if s["mode"] == 0:
                if s["options"] in s["dialogs"] and find(s, s["options"], "Starten"):
                    click(find(s, s["options"], "Starten"))
                elif s["neuesspiel"] in s["dialogs"] and find(s, s["neuesspiel"], "Einzelspiel"):
                    click(find(s, s["neuesspiel"], "Einzelspiel"))
                elif s["gamemenu"] in s["dialogs"] and find(s, s["gamemenu"], "Neues Spiel"):
                    click(find(s, s["gamemenu"], "Neues Spiel"))
                time.sleep(0.5)
                return False
            buttons = [e for e in s["elements"] if e["dialog"] == s["ingame"] and e["type"] in (0, 10) and e["caption"]]
            return s["cur"] == s["ingame"] and s["ingame"] in s["dialogs"] and s["onturn"] == 1 and buttons

        s = waitfor(dump, proc, "the player's question", towards_question)
        away()
        time.sleep(a.settle)
        table, steps = measure(proc.pid, a.seconds, dump)
        after = readscreen(dump)
        still = after and after["cur"] == after["ingame"] and after["onturn"] == 1
        print(f"table waiting for the answer:       {table:6.1f} % of a core, {steps:5.1f} steps/s"
              f"{'' if still else '  (the question went away during the measurement!)'}", flush=True)
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
