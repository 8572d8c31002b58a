"""The program's windows as the X server shows them to the monkey (monkey.py): the board, the questions,
their geometry and state, and whether the board answers."""
import os
import subprocess
import time

import shot
from monkeyboard import ASK_TITLE, FELT, QUIT_TITLE, ROLL, ROLL_BOX, TABLE_BOX, Finding, run


class Windows:
    """The board and its questions through xdotool, xprop and the screen. Mixed into the Monkey, whose
    state it shares."""

    # --- the X server -------------------------------------------------------------------------------
    def windows(self, title, visible=True):
        out = []
        pattern = "^" + title.replace("!", "[!]") + "$"
        for wid in run("xdotool", "search", *(["--onlyvisible"] if visible else []), "--name", pattern).split():
            if run("xdotool", "getwindowname", wid).rstrip("\n") == title:
                out.append(wid)
        return out

    def question(self, visible=True):
        """The id and title of an open question box, or None."""
        for title in (ASK_TITLE, QUIT_TITLE):
            for wid in self.windows(title, visible):
                if wid != self.wid:
                    return wid, title
        return None

    def geometry(self, wid):
        """(x, y, width, height, map state) of a window as the X server has it now, or None."""
        info = {}
        for line in run("xwininfo", "-id", str(wid)).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        try:
            return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                    int(info["Width"]), int(info["Height"]), info["Map State"])
        except (KeyError, ValueError):
            return None

    def frame(self, wid):
        """The window manager's frame around a top-level window: the window it was reparented to."""
        for line in run("xwininfo", "-children", "-id", str(wid)).splitlines():
            if "Parent window id:" in line:
                return int(line.split()[3], 16)
        return None

    def read_geometry(self):
        g = self.geometry(self.wid)
        if g is None:
            raise Finding("the board window is gone")
        self.geo = g[:2]

    def xdo(self, *args):
        """xdotool's commands mousemove X Y, click B, mousedown B, mouseup B and key [OPTION] K: the
        pointer's through XTest straight away, keys through xdotool itself."""
        args = list(args)
        while args:
            cmd = args.pop(0)
            if cmd == "mousemove":
                self.pointer_at = (int(args.pop(0)), int(args.pop(0)))
                self.screen.move(*self.pointer_at)
                self.events += 1
                self.screen.pace()
            elif cmd in ("click", "mousedown", "mouseup"):
                b = int(args.pop(0))
                if cmd != "mouseup":
                    self.clicks.append(self.pointer_at)
                    self.screen.button(b, True)
                if cmd == "click":
                    self.screen.pace()
                if cmd != "mousedown":
                    self.screen.button(b, False)
                    self.screen.await_release()
                self.events += 2 if cmd == "click" else 1
                self.screen.pace()
            elif cmd == "key":
                self.screen.sync()
                subprocess.run(["xdotool", "key"] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                self.events += 2
                args = []
        self.screen.sync()

    def at(self, p):
        return str(self.geo[0] + p[0]), str(self.geo[1] + p[1])

    def table_pixels(self):
        """The felt where a roll places the dice, as raw pixels: tells whether a roll moved them."""
        return self.screen.grab(self.geo[0] + TABLE_BOX[0], self.geo[1] + TABLE_BOX[1],
                                TABLE_BOX[2] - TABLE_BOX[0] + 1, TABLE_BOX[3] - TABLE_BOX[1] + 1).px

    def roll_lit(self):
        x0, y0, x1, y1 = ROLL_BOX
        img = self.screen.grab(self.geo[0] + x0, self.geo[1] + y0, x1 - x0 + 1, y1 - y0 + 1)
        return len(shot.cells_where(img, 0, 0, 0, 0, img.w - 1, img.h - 1, shot.is_red)) > 300

    def wait_roll(self, lit, seconds=5):
        """Waits until Roll shows lit (or dim); None when it did, else an open question (or raises)."""
        deadline = time.monotonic() + seconds
        n = 0
        while time.monotonic() < deadline:
            if self.roll_lit() == lit:
                return None
            n += 1
            if n % 10 == 0:
                self.expect_running("while it should answer")
                q = self.question()
                if q:
                    return q
            time.sleep(0.005)
        self.expect_running("while it should answer")
        q = self.question()
        if q:
            return q
        evidence = self.witness()
        # Whether a slow move, a person's, wakes it: tells a lost event from a program that hangs.
        for p in (FELT, ROLL):
            self.screen.move(*map(int, self.at((p[0] + 3, p[1] + 3))))
            self.screen.pace(0.2)
            self.screen.move(*map(int, self.at(p)))
            self.screen.pace(0.3)
        finding = Finding("Roll does not %s under the pointer within %d s; after slow moves to the felt "
                          "and to Roll it %s" % ("light up" if lit else "go dim", seconds,
                                                 "lights up" if self.roll_lit() else "still does not light up"))
        finding.evidence = evidence
        raise finding

    def witness(self):
        """What the X server shows at this moment, for a finding: the whole screen saved, the board's
        place and states, the pointer and the window under it, any question. Read fresh, not from
        what the monkey last believed."""
        shot_path = os.path.join(self.artifacts, "finding-%d.png" % self.seed)
        subprocess.run(["import", "-window", "root", shot_path], stderr=subprocess.DEVNULL)
        lines = ["the screen at the finding: %s" % shot_path]
        if self.wid:
            g = self.geometry(self.wid)
            lines.append("board %s: %s; the monkey believed it at %s; WM_STATE %s"
                         % (self.wid, "at %d,%d, %dx%d, %s" % g if g else "gone", self.geo, self.wm_state()))
        px, py, top, mask = self.screen.pointer()
        if top == (self.frame(self.wid) if self.wid else None):
            under = "the board's frame %#x" % top
        elif top:
            info = run("xwininfo", "-id", str(top))
            g = self.geometry(top)
            under = "window %#x %s, %s, %s" % (top, info.split('"')[1] if '"' in info else "(no name)",
                                              "at %d,%d, %dx%d, %s" % g if g else "gone",
                                              "InputOnly" if "InputOnly" in info else "InputOutput")
        else:
            under = "no window, the desktop"
        lines.append("pointer at %d,%d, buttons %#x; under it %s" % (px, py, mask >> 8, under))
        for visible in (True, False):
            q = self.question(visible)
            if q:
                g = self.geometry(q[0])
                lines.append("question %s %r: %s; WM_STATE %s" % (q[0], q[1], "at %d,%d, %dx%d, %s" % g if g
                                                                 else "gone", self.wm_state(q[0])))
                break
        return "\n  ".join(lines)

    def answered(self):
        """The program has handled everything sent so far: Roll lights up under the pointer and goes
        dim over the felt. Answers any question that opened on the way, at random."""
        self.restore_if_iconified_with_question()
        # Each move in two steps: a pointer already at the spot would give the program no motion.
        near_felt, near_roll = (FELT[0] + 1, FELT[1] + 1), (ROLL[0] + 1, ROLL[1] + 1)
        for _ in range(20):
            self.xdo("mousemove", *self.at(near_felt), "mousemove", *self.at(FELT))
            q = self.wait_roll(False)
            if q is None:
                self.xdo("mousemove", *self.at(near_roll), "mousemove", *self.at(ROLL))
                q = self.wait_roll(True)
            if q is None:
                self.xdo("mousemove", *self.at(near_felt), "mousemove", *self.at(FELT))
                q = self.wait_roll(False)
            if q is None:
                return
            self.answer(q, self.rng.random() < 0.5)
        raise Finding("questions keep opening")

    def restore_if_iconified_with_question(self):
        """openbox draws an iconify button on a question too (it ignores a dialog's hints against
        one) and iconifies the question together with the board it belongs to. A burst of clicks
        meant for the board lands on a question that opened in its midst, and may hit that button.
        A player would then restore the game from the window list, as here; the board must come
        back with its question. Iconic for any other reason is a finding."""
        if self.wm_state() != "Iconic":
            return
        q = self.question(visible=False)
        frame = q and self.frame(q[0])
        box = frame and self.geometry(frame)
        # openbox shrinks the frame towards the bottom of the screen before it hides it: its place
        # is known again once it is hidden.
        deadline = time.monotonic() + 2
        while box and box[4] == "IsViewable" and time.monotonic() < deadline:
            time.sleep(0.02)
            box = self.geometry(frame)
        client = q and self.geometry(q[0])
        def on_decoration(p):
            x, y, w, h, _ = box
            cx, cy, cw, ch, _ = client
            inside = x <= p[0] < x + w and y <= p[1] < y + h
            return inside and not (cx <= p[0] < cx + cw and cy <= p[1] < cy + ch)
        if not (box and client and any(p and on_decoration(p) for p in self.clicks)):
            raise Finding("the board was minimised without its minimise label (WM_STATE Iconic; "
                          "question: %s, its frame at %s; this action clicked at %s)"
                          % (q, box, self.clicks))
        self.trail.append("restored with its question, iconified by its frame's button")
        self.restores += 1
        subprocess.run(["xdotool", "windowactivate", "--sync", self.wid], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self.wait_state("Normal")
        deadline = time.monotonic() + 5
        while self.question() != q:
            if time.monotonic() > deadline:
                raise Finding("the board came back without its open question %s" % (q,))
            time.sleep(0.02)
        self.read_geometry()

    def activate(self, wid):
        """Activates a window and waits until it has the keyboard. The window manager tells it is
        active before the program has taken the focus (it is asked to take it, and answers in its
        own time); a key typed in between goes to the window that still has it, as it would."""
        subprocess.run(["xdotool", "windowactivate", "--sync", wid], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 5
        while self.screen.focus() != int(wid):
            self.expect_running("while it should take the focus")
            if time.monotonic() > deadline:
                raise Finding("window %s is active but does not take the keyboard's focus within 5 s "
                              "(the focus is on %#x)" % (wid, self.screen.focus()))
            time.sleep(0.002)

    def answer(self, q, yes):
        wid, title = q
        self.trail.append("answer %s to '%s'" % ("Yes" if yes else "No", title))
        self.activate(wid)
        self.xdo("key", "--clearmodifiers", "Return" if yes else "Escape")
        if title == QUIT_TITLE and yes:
            self.expect_end("Quit answered Yes")
            return
        deadline = time.monotonic() + 5
        while wid in self.windows(title):
            if time.monotonic() > deadline:
                raise Finding("the question '%s' stays open after it was answered" % title)
            time.sleep(0.02)
        if title == ASK_TITLE and yes and self.pending_reset:
            self.card = {}
            self.reset_answered = True
        elif title == ASK_TITLE and yes:
            # Opened by a key on a focused control: Reset's question and a zero entry's share the
            # title. The card tells them apart (check).
            self.maybe_reset = True
        self.pending_reset = False
