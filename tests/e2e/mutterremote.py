"""Input and screenshots on mutter (GNOME's compositor) through its own remote-desktop and
screen-cast D-Bus interfaces, as a remote-desktop client uses them: pointer and keys reach mutter as
a real seat's, and the screen comes as a PipeWire video stream of the monitor.

Reads one command a line on stdin and answers "ok" once mutter has taken it:
  move X Y      the cursor to (X, Y) of the monitor
  press         the left button down
  release       the left button up
  key NAME      a key pressed and released: Escape, Return, Tab, r, q, 1
  keydown NAME  a key (also ctrl or alt) held down
  keyup NAME    and let go
  shot FILE     the screen as a PNG, once it has been still for a moment (no new frame for 0.2 s)
One session for the whole run, so that a press and its release come from one device and every shot
from one stream.

Usage: python3 mutterremote.py WIDTH HEIGHT   (the monitor's size; on the session bus mutter owns)
"""

import struct
import subprocess
import sys
import threading
import time
import zlib

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUTTON_LEFT = 0x110  # BTN_LEFT from linux/input-event-codes.h
KEYS = {"Escape": 1, "Return": 28, "Tab": 15, "r": 19, "q": 16, "1": 2, "ctrl": 29, "alt": 56}
STILL = 0.2


def png(path, width, height, rgb):
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 1)))
        out.write(chunk(b"IEND", b""))


class Frames:
    """The stream's frames as raw RGB from gst-launch; keeps the latest and when it came."""

    def __init__(self, node, width, height):
        self.size = width * height * 3
        self.latest = None
        self.at = 0.0
        self.lock = threading.Lock()
        self.process = subprocess.Popen(
            ["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}", "always-copy=true", "!",
             "videoconvert", "!", f"video/x-raw,format=RGB,width={width},height={height}", "!",
             "fdsink", "fd=1"],
            stdout=subprocess.PIPE)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        stream = self.process.stdout
        while True:
            frame = stream.read(self.size)
            if len(frame) < self.size:
                return
            with self.lock:
                self.latest, self.at = frame, time.monotonic()

    def still(self, timeout=10.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            with self.lock:
                if self.latest is not None and time.monotonic() - self.at >= STILL:
                    return self.latest
            time.sleep(0.02)
        return None


def main(argv):
    width, height = int(argv[1]), int(argv[2])
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    remote = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                           "/org/gnome/Mutter/RemoteDesktop"),
                            "org.gnome.Mutter.RemoteDesktop")
    session_path = remote.CreateSession()
    session_object = bus.get_object("org.gnome.Mutter.RemoteDesktop", session_path)
    session = dbus.Interface(session_object, "org.gnome.Mutter.RemoteDesktop.Session")
    session_id = session_object.Get("org.gnome.Mutter.RemoteDesktop.Session", "SessionId",
                                    dbus_interface="org.freedesktop.DBus.Properties")
    cast = dbus.Interface(bus.get_object("org.gnome.Mutter.ScreenCast",
                                         "/org/gnome/Mutter/ScreenCast"),
                          "org.gnome.Mutter.ScreenCast")
    cast_path = cast.CreateSession({"remote-desktop-session-id": session_id})
    cast_session = dbus.Interface(bus.get_object("org.gnome.Mutter.ScreenCast", cast_path),
                                  "org.gnome.Mutter.ScreenCast.Session")
    # The cursor stays out of the pictures, as it does out of a screenshot.
    stream = cast_session.RecordMonitor("", {"cursor-mode": dbus.UInt32(0)})
    loop = GLib.MainLoop()
    node = []

    def added(node_id):
        node.append(int(node_id))
        loop.quit()

    bus.add_signal_receiver(added, "PipeWireStreamAdded", "org.gnome.Mutter.ScreenCast.Stream",
                            path=stream)
    session.Start()
    GLib.timeout_add_seconds(10, loop.quit)
    loop.run()
    if not node:
        sys.exit("mutter's stream never came")
    frames = Frames(node[0], width, height)
    # mutter's seat has a keyboard only once the first key comes, and the program its own keyboard
    # once the seat has one: the key that makes the keyboard is lost. One that means nothing, now,
    # so that the keyboard is there before the game, as it is on any desktop.
    session.NotifyKeyboardKeycode(dbus.UInt32(KEYS["ctrl"]), True)
    session.NotifyKeyboardKeycode(dbus.UInt32(KEYS["ctrl"]), False)

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        command, args = words[0], words[1:]
        if command == "move":
            session.NotifyPointerMotionAbsolute(stream, float(args[0]), float(args[1]))
        elif command in ("press", "release"):
            session.NotifyPointerButton(BUTTON_LEFT, command == "press")
        elif command in ("key", "keydown"):
            session.NotifyKeyboardKeycode(dbus.UInt32(KEYS[args[0]]), True)
        if command in ("key", "keyup"):
            session.NotifyKeyboardKeycode(dbus.UInt32(KEYS[args[0]]), False)
        if command == "shot":
            frame = frames.still()
            if frame is None:
                sys.exit("no picture from mutter's stream")
            png(args[0], width, height, frame)
        elif command not in ("move", "press", "release", "key", "keydown", "keyup"):
            sys.exit(f"unknown command: {line.strip()}")
        print("ok", flush=True)


if __name__ == "__main__":
    main(sys.argv)
