"""The X server as the monkey (monkey.py) reads and drives it through Xlib and XTest: the pointer, the
buttons, the focus and the root window's pixels."""
import ctypes
import ctypes.util
import time

import shot
from monkeyboard import Finding

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Reads the root window straight from the X server: a screenshot in milliseconds."""

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            raise SystemExit("monkey: cannot open the display")
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.w, self.h = 1024, 768
        # Pointer input through the XTest extension, as xdotool sends it, without a process a call.
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        u, i = ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)
        self.x.XGetInputFocus.argtypes = [ctypes.c_void_p, u, i]
        self.x.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, u, u, i, i, i, i,
                                         ctypes.POINTER(ctypes.c_uint)]

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)

    def button(self, number, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, number, 1 if down else 0, 0)

    def sync(self):
        self.x.XSync(self.dpy, 0)

    def pointer(self):
        """Where the X server has the pointer: (x, y, the top-level window under it or 0, buttons)."""
        root, child, mask = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
        x, y, i = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        self.x.XQueryPointer(self.dpy, self.root, ctypes.byref(root), ctypes.byref(child), ctypes.byref(x),
                             ctypes.byref(y), ctypes.byref(i), ctypes.byref(i), ctypes.byref(mask))
        return x.value, y.value, child.value, mask.value

    def buttons_down(self):
        """The mask of buttons the X server has down for the pointer, as its clients are told."""
        return self.pointer()[3] & 0x1F00

    def focus(self):
        """The window that has the keyboard's input focus."""
        w, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x.XGetInputFocus(self.dpy, ctypes.byref(w), ctypes.byref(revert))
        return w.value

    def await_release(self, seconds=5):
        """Waits until the server has handed the release on. A window manager that focuses on click
        holds the pointer's events in a grab until it lets the press through; meanwhile the release
        waits, and the server may hand the next move over before it (a plain XInput client under
        openbox is sent that too). A hand cannot move far that fast, a script can: it waits as a
        hand would."""
        deadline = time.monotonic() + seconds
        while self.buttons_down():
            if time.monotonic() > deadline:
                raise Finding("the X server still has a button down %d s after its release" % seconds)
            time.sleep(0.0005)

    def pace(self, seconds=0.001):
        """Every event a millisecond after the last, as xdotool sends them: a thousand a second."""
        self.sync()
        time.sleep(seconds)

    def grab(self, x=0, y=0, w=None, h=None):
        """The screen (or a part of it, placed where it lies) as an object shot.py reads."""
        w, h = w or self.w, h or self.h
        x, y = max(0, x), max(0, y)
        w, h = min(w, self.w - x), min(h, self.h - y)
        img = self.x.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)
        if not img:
            raise Finding("cannot read the screen")
        im = img.contents
        if im.bits_per_pixel != 32:
            raise SystemExit("monkey: needs a 24-bit screen")
        raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        self.x.XDestroyImage(img)
        if im.bytes_per_line != 4 * w:
            raw = b"".join(raw[r * im.bytes_per_line:r * im.bytes_per_line + 4 * w] for r in range(h))
        g = shot.Image.__new__(shot.Image)
        g.w, g.h = w, h
        px = bytearray(w * h * 3)
        # BGRX in memory, RGB wanted.
        px[0::3], px[1::3], px[2::3] = raw[2::4], raw[1::4], raw[0::4]
        g.px = bytes(px)
        return g
