"""What the monkey (monkey.py) knows of the board: its places, sizes and titles, from the program's own
headers (the build's geometry), and what it calls a finding."""
import subprocess

import shot

g = shot.geometry  # the board's places, sizes and titles, from the program's own headers
TITLE, ASK_TITLE, QUIT_TITLE = g.GAME_TITLE, g.RESET_TITLE, g.QUIT_TITLE
# The score-zero and the reset question share a title: the monkey tells them apart by what it did
# last, not by the title.
assert g.SCORE_ZERO_TITLE == ASK_TITLE
RULES_TITLE = "How to play Quibbix"  # F1's window
BOARD_W, BOARD_H = g.GAME_W, g.GAME_H
SHAPE = "%dx%d+%d+%d" % g.GAME_SHAPE
ROLL = g.ROLL_AT
ROLL_BOX = g.ROLL_BOX
RESET, QUIT = g.RESET_AT, g.QUIT_AT
MINIMISE, CLOSE = g.MINIMISE_AT, g.CLOSE_AT
# Where a roll places the dice: right of the card, above Roll.
TABLE_BOX = (*g.TABLE_CORNER, g.GAME_W - 1, g.ROLL_BOX[1] - 1)
FELT = g.FELT_AT            # plain felt, never a die or a control
DIE_W, DIE_H = shot.DIE_W, shot.DIE_H
HOLDER = [(x + DIE_W // 2, g.HOLDER_Y + DIE_H // 2) for x in g.HOLDER_X]
TOTAL_BOX = g.TOTAL_DIGITS
BONUS_BOX = g.BONUS_DIGITS
KEYS = ["Return", "Escape", "space", "Tab", "a", "q", "r", "F1", "Up", "Delete", "BackSpace",
        "ctrl+q", "ctrl+w", "alt+F2", "super"]


def score_box(i):
    return g.SCORE_DIGITS[4 * i:4 * i + 4]


def score_at(i):
    return g.SCORE_AT[2 * i:2 * i + 2]


class Finding(Exception):
    """Something a player would call a fault. `evidence` is what the X server showed at that moment."""
    evidence = None


def run(*args, check=False):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          check=check).stdout
