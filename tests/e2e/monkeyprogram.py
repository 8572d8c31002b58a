"""The program under the monkey (monkey.py): its starts and ends, and its resident memory."""
import os
import subprocess
import time

from monkeyboard import TITLE, Finding


class Program:
    """Starts and stops the program and checks how it ended. Mixed into the Monkey, whose state it shares."""

    # --- the program --------------------------------------------------------------------------------
    def start(self):
        self.starts += 1
        log = open(self.log_name % self.starts, "w")
        # The dice are seeded from the monkey's seed, so that a seed replays the same game; each
        # start of a run rolls a game of its own.
        dice_seed = (self.seed + self.starts - 1) % 2**32
        self.app = subprocess.Popen([self.binary], stdout=log, stderr=subprocess.STDOUT,
                                    stdin=subprocess.DEVNULL,
                                    env=dict(os.environ, QUIBBIX_DICE_SEED=str(dice_seed)))
        self.started_at = time.monotonic()
        self.rss_base = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            self.expect_running("before its window appeared")
            wids = self.windows(TITLE)
            if wids:
                self.wid = wids[0]
                break
            time.sleep(0.05)
        else:
            raise Finding("no window after 30 s")
        self.read_geometry()
        self.answered()
        self.card = {}          # box -> pixels it showed when first seen written
        self.fresh = None
        self.check(fresh=True)

    def expect_running(self, when):
        code = self.app.poll()
        if code is not None:
            raise Finding("the program ended %s with code %d" % (when, code))

    def expect_end(self, why):
        try:
            code = self.app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Finding("the program did not end after %s" % why)
        if code != 0:
            raise Finding("the program ended with code %d after %s" % (code, why))
        self.trail.append("ended with 0 after %s" % why)
        self.start()

    def stop(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()

    def resident_mib(self):
        try:
            with open("/proc/%d/status" % self.app.pid) as f:
                for line in f:
                    if line.startswith("VmRSS"):
                        return int(line.split()[1]) // 1024
        except OSError:
            return None
        return None
