"""What must hold on the board after the monkey's (monkey.py) actions, read from a screenshot as a player
reads the board."""
import time

import shot
from monkeyboard import BONUS_BOX, DIE_H, DIE_W, SHAPE, TOTAL_BOX, Finding, run, score_box


class Invariants:
    """The window's shape, the dice apart, the card's values kept. Mixed into the Monkey, whose state it
    shares."""

    # --- invariants ---------------------------------------------------------------------------------
    def check(self, fresh=False):
        info = run("xwininfo", "-shape", "-id", self.wid)
        if "Map State: IsViewable" not in info:
            raise Finding("the board window is not mapped")
        extents = [ln.split(":", 1)[1].strip() for ln in info.splitlines()
                   if ln.strip().startswith(("Window shape extents", "Bounding shape extents"))]
        if not extents or extents[0].replace(" ", "") != SHAPE:
            raise Finding("the window is not cut to its shape: %s" % (extents or "no shape"))
        img = self.screen.grab()
        ox, oy = self.geo
        dice = shot.find_dice(img, ox, oy)
        self.dice_seen = [(x, y) for x, y, _, _ in dice]
        # Right after a roll that moved them every die lies apart and shows. A die put back from the
        # holder lies where it lay before and may cover another whole, until the next roll.
        if not 1 <= len(dice) <= 5 or (self.rolled_last and len(dice) != 5):
            raise Finding("%d dice visible: %s" % (len(dice), dice))
        def touches(i):
            x, y = dice[i][:2]
            return any(j != i and x < x2 + DIE_W and x2 < x + DIE_W and y < y2 + DIE_H and y2 < y + DIE_H
                       for j, (x2, y2, _, _) in enumerate(dice))

        for i, (x, y, pips, red) in enumerate(dice):
            # A die lying on or under another (put back from the holder) is not seen whole.
            if not touches(i) and (not 1 <= pips <= 6 or red < shot.FULL_DIE_RED):
                raise Finding("die at %d,%d shows %d pips and %d red pixels" % (x, y, pips, red))
            # A die put back from the holder lies where it lay before and may cover another; a
            # roll gives every die it places a spot of its own.
            for (x2, y2, _, _) in (dice[i + 1:] if self.rolled_last else []):
                if x < x2 + DIE_W - 2 and x2 < x + DIE_W - 2 and y < y2 + DIE_H - 2 and y2 < y + DIE_H - 2:
                    raise Finding("dice at %d,%d and %d,%d overlap" % (x, y, x2, y2))

        def pixels(b):
            x0, y0, x1, y1 = b
            return b"".join(img.px[3 * ((oy + y) * img.w + ox + x0):3 * ((oy + y) * img.w + ox + x1 + 1)]
                            for y in range(y0, y1 + 1))

        def covered(b):
            return any(x < b[2] + 1 and b[0] < x + DIE_W and y < b[3] + 1 and b[1] < y + DIE_H
                       for x, y, _, _ in dice)

        boxes = {i: score_box(i) for i in range(13)}
        boxes["bonus"], boxes["total"] = BONUS_BOX, TOTAL_BOX
        if fresh:
            self.fresh = {k: pixels(b) for k, b in boxes.items()}
            self.reset_answered = False
        def written(k, now):
            return sum(1 for j in range(0, len(now), 3) if now[j:j + 3] != self.fresh[k][j:j + 3]) > 15

        if self.maybe_reset:
            # Reset answered Yes empties the card; a zero entry answered Yes leaves its 0 on it.
            if not any(written(k, pixels(b)) for k, b in boxes.items() if not covered(b)):
                self.card = {}
            self.maybe_reset = False
        any_entry = False
        for k, b in boxes.items():
            if covered(b):
                any_entry = any_entry or (k in self.card and k != "total")
                continue
            now = pixels(b)
            written_now = written(k, now)
            if k in self.card and k != "total":
                any_entry = True
                if not written_now:
                    raise Finding("box %s lost its value without a reset" % k)
                if k != 12 and now != self.card[k]:
                    raise Finding("box %s changed its value without a reset" % k)
            elif written_now and k != "total":
                self.card[k] = now
                any_entry = True
            if self.reset_answered and written_now:
                raise Finding("box %s still shows a value after Reset was answered Yes" % k)
        self.reset_answered = False
        if any_entry and not covered(TOTAL_BOX):
            now = pixels(TOTAL_BOX)
            if now == self.fresh["total"]:
                raise Finding("a box shows a value but the total is empty")
        rss = self.resident_mib()
        if rss is not None:
            self.rss_first = self.rss_first or rss
            self.rss_last = rss
            if time.monotonic() - self.started_at > 60:
                if self.rss_base is None:
                    self.rss_base = rss
                elif rss > self.rss_base + self.rss_growth:
                    raise Finding("resident memory grew from %d to %d MiB" % (self.rss_base, rss))
