"""handled.py WID: returns once the program that owns window WID has handled every X event sent to it
before this call, and painted what they changed.

It asks the program the window manager's question, _NET_WM_PING, and waits for the answer, which the
program's event loop gives in its turn, after the events before it. Twice: the first answer may come
in the same pass as the last input, before the repaint that input asked for; by the second the
program has been round its loop again and sent the new picture to the X server, which draws it
before it passes the answer on. A window that is gone, or a program that does not answer within five
seconds, ends the wait too: the checks that follow judge what is on the screen."""
import ctypes
import select
import sys
import time

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17  # the mask Qt sends its answer with


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def main():
    window = int(sys.argv[1], 0)
    x = ctypes.CDLL("libX11.so.6")  # find_library would run ldconfig: slower than the wait itself
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(Event)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    failed = []

    def note_error(_display, _error):
        failed.append(True)
        return 0

    keep = ERROR_HANDLER(note_error)  # a window gone by now is an answer, not a crash
    x.XSetErrorHandler(keep)
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("handled.py: cannot open the display")
    root = x.XDefaultRootWindow(display)
    protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = x.XInternAtom(display, b"_NET_WM_PING", 0)
    x.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK)
    for token in (1, 2):
        question = Event()
        question.client.type = CLIENT_MESSAGE
        question.client.window = window
        question.client.message_type = protocols
        question.client.format = 32
        question.client.data[0] = ping
        question.client.data[1] = token
        question.client.data[2] = window
        x.XSendEvent(display, window, 0, 0, ctypes.byref(question))
        x.XSync(display, 0)
        if failed:
            return
        deadline = time.monotonic() + 5
        answered = False
        while not answered:
            while x.XPending(display):
                event = Event()
                x.XNextEvent(display, ctypes.byref(event))
                answered = answered or (event.type == CLIENT_MESSAGE and event.client.data[0] == ping
                                        and event.client.data[1] == token)
            left = deadline - time.monotonic()
            if answered or left <= 0:
                break
            select.select([x.XConnectionNumber(display)], [], [], left)
        if not answered:
            print("handled.py: window %#x gave no answer within 5 s" % window, file=sys.stderr)
            return


main()
