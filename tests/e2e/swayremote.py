"""The input and the screenshots of sway for the desktop tests (ondesktop.sh), one command a line on
stdin, each answered "ok" once sway has taken it:
  move X Y      the cursor to (X, Y) of the output layout
  press         the left button down
  release       the left button up
  key NAME      a key pressed and released (an XKB keysym name: r, 1, Escape, Return), with the
                modifiers held down
  keydown MOD   a modifier (ctrl, alt, shift, logo) held down for the keys that follow
  keyup MOD     that modifier up again
  shot FILE     a screenshot of the whole output, as PNG

The pointer is wlpointer.py's, through sway's virtual-pointer protocol. The keys go through the
virtual-keyboard protocol by wtype, which makes a keyboard of its own for each call: a modifier is
therefore pressed and released in the same call as the key it goes with. Screenshots come from grim.

Usage: python3 swayremote.py WIDTH HEIGHT   (the layout's size; WAYLAND_DISPLAY names the socket)
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wlpointer import serve  # noqa: E402

held = []  # the modifiers down, in the order they went down


def keys_and_shots(words):
    if words[0] == "key" and len(words) == 2:
        down = [arg for mod in held for arg in ("-M", mod)]
        up = [arg for mod in reversed(held) for arg in ("-m", mod)]
        subprocess.run(["wtype", *down, "-k", words[1], *up], check=True)
    elif words[0] == "keydown" and len(words) == 2:
        held.append(words[1])
    elif words[0] == "keyup" and len(words) == 2 and words[1] in held:
        held.remove(words[1])
    elif words[0] == "shot" and len(words) == 2:
        subprocess.run(["grim", words[1]], check=True)
    else:
        return False
    return True


if __name__ == "__main__":
    serve(keys_and_shots)
