"""Input and screenshots on KWin (KDE Plasma's compositor) through its own means: pointer and keys
through its fake-input Wayland protocol (org_kde_kwin_fake_input, which KWin routes as a real
device's), the screen through its ScreenShot2 D-Bus interface.

Reads one command a line on stdin and answers "ok" once KWin has taken it:
  move X Y      the cursor to (X, Y) of the screen
  press         the left button down
  release       the left button up
  key NAME      a key pressed and released: Escape, Return, Tab, r, q, 1
  keydown NAME  a key (also ctrl or alt) held down
  keyup NAME    and let go
  shot FILE     the whole workspace as a PNG, drawn by KWin at that moment
One device for the whole run, so that a press and its release come from one device.

Usage: python3 kwinremote.py   (WAYLAND_DISPLAY names KWin's socket; on the session bus KWin owns;
KWin started with KWIN_WAYLAND_NO_PERMISSION_CHECKS and KWIN_SCREENSHOT_NO_PERMISSION_CHECKS, as
only programs whose desktop entries KWin knows may use either otherwise)
"""

import os
import struct
import sys
import threading

import dbus

from mutterremote import KEYS, png
from wlpointer import BUTTON_LEFT, binder, connect, wire_string

# Requests of org_kde_kwin_fake_input, in their wire order.
AUTHENTICATE, BUTTON, POINTER_MOTION_ABSOLUTE, KEYBOARD_KEY = 0, 2, 9, 10
# QImage's formats that KWin hands out.
FORMAT_RGB32, FORMAT_ARGB32, FORMAT_ARGB32_PREMULTIPLIED = 4, 5, 6


def fixed(value):
    return struct.pack("<i", int(value * 256))


def screenshot(bus, path):
    """The workspace through ScreenShot2, raw pixels written to a pipe KWin is handed."""
    shooter = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                             "org.kde.KWin.ScreenShot2")
    read_end, write_end = os.pipe()
    data = []
    reader = threading.Thread(target=lambda: data.append(read_all(read_end)))
    reader.start()
    try:
        result = shooter.CaptureWorkspace({"include-cursor": False, "native-resolution": True},
                                          dbus.types.UnixFd(write_end))
    finally:
        os.close(write_end)
    reader.join()
    width, height, stride = int(result["width"]), int(result["height"]), int(result["stride"])
    if int(result["format"]) not in (FORMAT_RGB32, FORMAT_ARGB32, FORMAT_ARGB32_PREMULTIPLIED):
        raise SystemExit(f"KWin's picture has format {int(result['format'])}")
    raw = data[0]
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = raw[y * stride:y * stride + width * 4]
        # 0xAARRGGBB little-endian: B G R A in memory.
        rgb[y * width * 3:(y + 1) * width * 3:3] = row[2::4]
        rgb[y * width * 3 + 1:(y + 1) * width * 3:3] = row[1::4]
        rgb[y * width * 3 + 2:(y + 1) * width * 3:3] = row[0::4]
    png(path, width, height, bytes(rgb))


def read_all(fd):
    chunks = []
    with os.fdopen(fd, "rb") as stream:
        while chunk := stream.read(1 << 20):
            chunks.append(chunk)
    return b"".join(chunks)


def main():
    conn = connect()
    bind = binder(conn)
    device = bind("org_kde_kwin_fake_input", 4)
    conn.send(device, AUTHENTICATE, wire_string("quibbix end-to-end test") +
              wire_string("plays the game as a player would"))
    conn.roundtrip()
    bus = dbus.SessionBus()

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        command, args = words[0], words[1:]
        if command == "move":
            conn.send(device, POINTER_MOTION_ABSOLUTE, fixed(float(args[0])) + fixed(float(args[1])))
        elif command in ("press", "release"):
            conn.send(device, BUTTON, struct.pack("<II", BUTTON_LEFT, command == "press"))
        elif command in ("key", "keydown", "keyup"):
            if command != "keyup":
                conn.send(device, KEYBOARD_KEY, struct.pack("<II", KEYS[args[0]], 1))
            if command != "keydown":
                conn.send(device, KEYBOARD_KEY, struct.pack("<II", KEYS[args[0]], 0))
        elif command == "shot":
            screenshot(bus, args[0])
        else:
            sys.exit(f"unknown command: {line.strip()}")
        conn.roundtrip()
        print("ok", flush=True)


if __name__ == "__main__":
    main()
