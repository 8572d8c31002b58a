#!/usr/bin/env python3
"""A seeded random player on the real program, with invariants read from outside as a player could.

Usage: monkey.py PATH/TO/quibbix LOGDIR ARTIFACTS RUN...
Each RUN is SEED:ACTIONS, or ACTIONS alone for a new seed (or MONKEY_SEED's); the runs follow one
another and the first finding ends them. Runs under the X server, window manager and sound server
that monkey.sh started (DISPLAY and PULSE_SERVER set). Every seed is printed.
MONKEY_RSS_GROWTH_MIB bounds how much resident memory may grow after a start's first minute.

After every action the program must answer: with no question open, Roll lights up under the pointer
within a few seconds. Every few actions (MONKEY_CHECK_EVERY) a screenshot is read: the window is
mapped and cut to its shape, five whole dice lie apart, every box that showed a value shows the same
value until Reset is answered Yes, and the total shows a value from the first entry on. The program
must end with code 0 exactly when Quit was answered Yes, the close label was clicked or the window
manager closed it, and never otherwise; after each end a new start follows.
"""
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from monkeyboard import (ASK_TITLE, BOARD_H, BOARD_W, CLOSE, DIE_H, DIE_W, FELT, HOLDER, KEYS,  # noqa: E402
                         MINIMISE, QUIT, QUIT_TITLE, RESET, ROLL, RULES_TITLE, Finding, run,
                         score_at)
from monkeychecks import Invariants  # noqa: E402
from monkeyprogram import Program  # noqa: E402
from monkeywindows import Windows  # noqa: E402
from xscreen import Screen  # noqa: E402


class Monkey(Program, Windows, Invariants):
    """A seeded random player: the actions it takes; the program, its windows and the invariants are
    its parts."""

    def __init__(self, screen, binary, actions, log_name, artifacts, seed):
        # log_name % n is where the program's output goes on its nth start.
        self.binary, self.actions, self.log_name, self.artifacts = binary, actions, log_name, artifacts
        self.rng = random.Random(seed)
        self.seed = seed
        self.screen = screen
        self.app = None
        self.wid = None
        self.geo = (0, 0)
        self.starts = 0
        self.events = 0
        self.done = 0
        self.check_every = int(os.environ.get("MONKEY_CHECK_EVERY", "3"))
        self.rss_growth = int(os.environ.get("MONKEY_RSS_GROWTH_MIB", "40"))
        self.rss_first = None
        self.rss_last = None
        self.trail = []
        self.rolled_last = False
        self.clicks = []        # where this action pressed a button, on the screen
        self.restores = 0       # times the board was restored after a question's iconify button
        self.pointer_at = None

    # --- actions ------------------------------------------------------------------------------------
    def spot(self):
        """A random spot a player might click: Roll, a die, the felt, a holder slot or a score box."""
        kind = self.rng.choice(["roll", "die", "felt", "holder", "box", "table"])
        if kind == "roll":
            return ROLL
        if kind == "holder":
            return self.rng.choice(HOLDER)
        if kind == "box":
            return score_at(self.rng.randrange(13))
        if kind == "felt":
            return FELT
        if kind == "die" and self.dice_seen:
            x, y = self.rng.choice(self.dice_seen)
            return (x + DIE_W // 2, y + DIE_H // 2)
        return (self.rng.randint(200, 700), self.rng.randint(5, 480))

    def act(self):
        r = self.rng
        kind = r.choices(
            ["roll", "click", "burst", "roll_burst", "hover", "drag", "die_drag", "minimise", "key",
             "reset", "quit", "close", "wm_close"],
            weights=[25, 30, 6, 6, 8, 4, 3, 2, 4, 3, 2, 1, 1])[0]
        self.trail.append(kind)
        self.trail = self.trail[-40:]
        self.clicks = []
        if kind not in ("hover", "key"):
            self.rolled_last = False
        if kind == "roll":
            # A refused roll (no rolls left) leaves the dice as they lay, a die put back from the
            # holder perhaps over another: only a roll that moved them places them apart.
            table = self.table_pixels()
            self.xdo("mousemove", *self.at(ROLL), "click", "1")
            self.answered()
            self.rolled_last = self.table_pixels() != table
        elif kind == "click":
            self.xdo("mousemove", *self.at(self.spot()), "click", "1")
        elif kind in ("burst", "roll_burst"):
            args = ["mousemove", *self.at(ROLL), "click", "1"] if kind == "roll_burst" else []
            spots = [self.spot() for _ in range(r.randint(3, 10))]
            for p in spots:
                args += ["mousemove", *self.at(p), "click", "1"]
            self.trail[-1] += " at %s from %s" % (spots, self.geo)
            self.xdo(*args)
            self.screen.pace(0.02)
        elif kind == "hover":
            args = []
            for _ in range(r.randint(2, 6)):
                args += ["mousemove", *self.at(r.choice([ROLL, RESET, QUIT, FELT, self.spot()]))]
            self.xdo(*args)
        elif kind == "drag":
            self.drag()
        elif kind == "die_drag":
            self.check()  # where the dice lie now: a press beside a die would drag the window
            if self.dice_seen:
                x, y = r.choice(self.dice_seen)
                before = self.geo
                sx, sy = self.at((x + DIE_W // 2, y + DIE_H // 2))
                self.xdo("mousemove", sx, sy, "mousedown", "1", "mousemove", str(int(sx) + 40),
                         str(int(sy) + 30), "mousemove", str(int(sx) + 80), str(int(sy) + 20), "mouseup", "1")
                self.answered()
                self.read_geometry()
                if self.geo != before:
                    raise Finding("a drag that started on a die moved the window from %s to %s" % (before, self.geo))
        elif kind == "minimise":
            if r.random() < 0.5:
                self.xdo("mousemove", *self.at(ROLL), "click", "1")
            self.xdo("mousemove", *self.at(MINIMISE), "click", "1")
            self.wait_state("Iconic")
            subprocess.run(["xdotool", "windowactivate", "--sync", self.wid], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            self.wait_state("Normal")
            self.read_geometry()
        elif kind == "key":
            self.activate(self.wid)
            key = r.choice(KEYS)
            self.trail[-1] += " " + key
            self.xdo("key", key)
            if key == "F1":
                self.close_rules()
        elif kind == "reset":
            self.xdo("mousemove", *self.at(RESET), "click", "1")
            self.ask(ASK_TITLE, reset=True)
        elif kind == "quit":
            self.xdo("mousemove", *self.at(QUIT), "click", "1")
            self.ask(QUIT_TITLE)
        elif kind == "close":
            self.xdo("mousemove", *self.at(CLOSE), "click", "1")
            self.expect_end("the close label")
        elif kind == "wm_close":
            subprocess.run(["xdotool", "windowactivate", "--sync", self.wid], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            self.xdo("key", "--clearmodifiers", "alt+F4")
            self.expect_end("the window manager closed it (Alt+F4)")

    def close_rules(self):
        """F1 opens how to play beside the board; it must come, and Escape must close it."""
        deadline = time.monotonic() + 5
        while not self.windows(RULES_TITLE):
            self.expect_running("while how to play should open")
            if time.monotonic() > deadline:
                raise Finding("no window '%s' after F1" % RULES_TITLE)
            time.sleep(0.02)
        wid = self.windows(RULES_TITLE)[0]
        self.activate(wid)
        self.xdo("key", "Escape")
        deadline = time.monotonic() + 5
        while self.windows(RULES_TITLE):
            if time.monotonic() > deadline:
                raise Finding("Escape left '%s' open" % RULES_TITLE)
            time.sleep(0.02)

    def ask(self, title, reset=False):
        deadline = time.monotonic() + 5
        while True:
            q = self.question()
            if q and q[1] == title:
                break
            self.expect_running("while a question should open")
            if time.monotonic() > deadline:
                raise Finding("no question '%s' after its button" % title)
            time.sleep(0.02)
        self.pending_reset = reset
        self.answer(q, self.rng.random() < 0.5)

    def wm_state(self, wid=None):
        """A window's state (the board's by default) as the window manager sets it: Normal, Iconic,
        or None."""
        words = run("xprop", "-id", str(wid or self.wid), "WM_STATE").partition("window state:")[2].split()
        return words[0] if words else None

    def wait_state(self, state):
        deadline = time.monotonic() + 5
        while self.wm_state() != state:
            self.expect_running("while minimised or restored")
            if time.monotonic() > deadline:
                # Whether it comes late or never: tells a slow desktop from a lost request.
                time.sleep(10)
                raise Finding("the window does not become %s within 5 s; 10 s later its state is %s"
                              % (state, self.wm_state()))
            time.sleep(0.02)

    def drag(self):
        """A left-button drag on the felt moves the window by as much; it stays on the screen."""
        x0, y0 = self.geo
        maxx, maxy = self.screen.w - BOARD_W, self.screen.h - BOARD_H
        tx, ty = self.rng.randint(0, maxx), self.rng.randint(0, maxy)
        dx, dy = tx - x0, ty - y0
        sx, sy = x0 + FELT[0], y0 + FELT[1]
        self.xdo("mousemove", str(sx), str(sy), "mousedown", "1",
                 "mousemove", str(sx + dx // 2), str(sy + dy // 2),
                 "mousemove", str(sx + dx), str(sy + dy))
        # The button comes up once the window is there, as a hand lets go.
        deadline = time.monotonic() + 5
        while True:
            self.read_geometry()
            if self.geo == (tx, ty):
                break
            if time.monotonic() > deadline:
                self.xdo("mouseup", "1")
                raise Finding("a drag on the felt from %d,%d to %d,%d left the window at %s"
                              % (x0, y0, tx, ty, self.geo))
            time.sleep(0.02)
        self.xdo("mouseup", "1")
        time.sleep(0.1)
        self.read_geometry()
        if self.geo != (tx, ty):
            raise Finding("the window moved on after the drag ended, to %s" % (self.geo,))

    def play(self):
        self.pending_reset = False
        self.reset_answered = False
        self.maybe_reset = False
        self.dice_seen = []
        self.start()
        began = time.monotonic()
        while self.done < self.actions:
            self.act()
            self.done += 1
            self.expect_running("without being asked to")
            self.answered()
            # Right after Reset may have been answered Yes, before any other action can fill a box.
            if self.reset_answered or self.maybe_reset or self.done % self.check_every == 0:
                self.check()
        took = time.monotonic() - began
        self.check()
        return took


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    binary, logdir, artifacts, runs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    screen, total = Screen(), 0
    for number, run_given in enumerate(runs, 1):
        seed, _, actions = run_given.rpartition(":")
        seed = int(seed or os.environ.get("MONKEY_SEED") or int.from_bytes(os.urandom(4), "little"))
        print("monkey: run %d of %d, seed %d, %s actions (replay with MONKEY_SEED=%d)"
              % (number, len(runs), seed, actions, seed), flush=True)
        log_name = os.path.join(logdir, "app-run%d-start%%d.log" % number)
        m = Monkey(screen, binary, int(actions), log_name, artifacts, seed)
        try:
            took = m.play()
        except Finding as f:
            print("monkey: FINDING after %d actions with seed %d: %s" % (m.done, seed, f), flush=True)
            print("monkey: at that moment %s" % (f.evidence or m.witness()), flush=True)
            print("monkey: last actions: %s" % "; ".join(m.trail), flush=True)
            sys.exit(1)
        finally:
            m.stop()
        total += m.done
        print("monkey: %d actions, %d X input events, %d starts in %.0f s (%.1f actions/s), seed %d, "
              "resident memory %s MiB at the first check, %s MiB at the last; restored %d times after a "
              "question's iconify button" % (m.done, m.events, m.starts, took, m.done / took, seed, m.rss_first,
                                              m.rss_last, m.restores), flush=True)
    print("monkey: %d runs, %d actions, no finding" % (len(runs), total), flush=True)


if __name__ == "__main__":
    main()
