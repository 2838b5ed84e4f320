#!/usr/bin/env python3
"""Asks an X window to close as its title bar's close button would: a WM_DELETE_WINDOW message.

Usage: ferme-fenetre.py WINDOW_ID   (decimal, as xdotool prints it)
Works without a window manager, through libX11 alone.
"""
import ctypes
import ctypes.util
import sys


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main():
    fenetre = int(sys.argv[1])
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    ecran = x11.XOpenDisplay(None)
    if not ecran:
        sys.exit("no X display")
    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = fenetre
    ev.xclient.message_type = x11.XInternAtom(ecran, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.data[0] = x11.XInternAtom(ecran, b"WM_DELETE_WINDOW", 0)
    ev.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(ecran, fenetre, 0, 0, ctypes.byref(ev))
    x11.XFlush(ecran)
    x11.XCloseDisplay(ecran)


if __name__ == "__main__":
    main()
