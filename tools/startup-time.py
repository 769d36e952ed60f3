#!/usr/bin/env python3
"""How long the game takes to show its menu, as a new player starts it.

    tools/startup-time.py [--runs 7] [--game build/game] [--size 640x480]
                          [--compare PROGRAM ...]

Starts one Xvfb (no window manager, no sound device), then runs the game
several times, each time from a fresh copy of the game folder (no players, no
options: a first start). Each run is timed from the moment the program is
started to the first frame of the menu ("sagerun: menu reached", printed by
the game with SAGERUN_EXIT_AT_MENU set) and to the moment its window is
mapped. The game's own phase times (SAGERUN_TRACE=1) are collected too. Prints
every run and then the medians.

--compare PROGRAM times another program's first mapped window the same way on
the same display in the same run (it is ended once its window shows), e.g.
--compare khangman. The game's peak resident size at its menu is printed too;
--dummy runs the game on SDL's dummy video and audio drivers instead (an open
sound device that decodes, no window), as the memory figure is taken.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRACE = re.compile(r"^sagerun trace:\s+([0-9.]+) ms\s+(.*)$")
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class MapWatch:
    """Waits for the first window mapped on the display's root window."""

    def __init__(self, display):
        path = ctypes.util.find_library("X11")
        if not path:
            raise RuntimeError("libX11 is missing")
        self.x = ctypes.CDLL(path)
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XDefaultRootWindow", "XConnectionNumber", "XPending", "XCloseDisplay"):
            getattr(self.x, name).argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.x.XSelectInput(self.dpy, self.x.XDefaultRootWindow(self.dpy), SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 1)  # forget what happened before
        self.fd = self.x.XConnectionNumber(self.dpy)

    def poll(self, timeout):
        """True once a window was mapped; waits at most `timeout` seconds."""
        event = XEvent()
        if not self.x.XPending(self.dpy):
            select.select([self.fd], [], [], timeout)
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))
            if event.type == MAP_NOTIFY:
                return True
        return False

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def start_xvfb(size):
    if not shutil.which("Xvfb"):
        sys.exit("startup-time: Xvfb is missing (Debian package xvfb)")
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24",
                             "-nolisten", "tcp"], pass_fds=(write_fd,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            sys.exit("startup-time: Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def fresh_game_folder(source, into):
    """A copy of the game folder as a new player has it: no players, no options."""
    def link_or_copy(src, dst):
        try:
            os.link(src, dst)
        except OSError:
            shutil.copy2(src, dst)
    folder = os.path.join(into, "game")
    shutil.copytree(source, folder, copy_function=link_or_copy, symlinks=True)
    for own in ("Names.dat", "Options.dat", "Career.hsd", "1Player.hsd", "VsComp.hsd"):
        path = os.path.join(folder, own)
        if os.path.exists(path):
            os.remove(path)
    return folder


def time_game(game, display, timeout, dummy):
    env = dict(os.environ, DISPLAY=display, SAGERUN_TRACE="1", SAGERUN_EXIT_AT_MENU="1")
    for var in ("SDL_VIDEODRIVER", "SDL_AUDIODRIVER"):
        env.pop(var, None)
        if dummy:
            env[var] = "dummy"
    with tempfile.TemporaryDirectory() as tmp:
        folder = fresh_game_folder(game, tmp)
        watch = MapWatch(display)
        start = time.perf_counter()
        proc = subprocess.Popen([os.path.join(folder, "sagerun")], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)
        mapped = menu = None
        out = proc.stdout.fileno()
        buffered = b""
        while menu is None and time.perf_counter() - start < timeout:
            if mapped is None and watch.poll(0):
                mapped = time.perf_counter() - start
            ready, _, _ = select.select([out], [], [], 0.002)
            if ready:
                chunk = os.read(out, 4096)
                if not chunk:
                    break
                buffered += chunk
                if b"sagerun: menu reached" in buffered:
                    menu = time.perf_counter() - start
        if mapped is None and watch.poll(0):
            mapped = time.perf_counter() - start
        watch.close()
        # Read to the end, then reap the game ourselves for its peak resident size.
        proc.stdout.read()
        err = proc.stderr.read()
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        peak = usage.ru_maxrss / 1024.0
    phases = []
    for line in err.decode(errors="replace").splitlines():
        m = TRACE.match(line)
        if m:
            phases.append((m.group(2), float(m.group(1))))
    if menu is None:
        sys.stderr.write(err.decode(errors="replace"))
        sys.exit("startup-time: the game did not reach its menu")
    return menu * 1000, (mapped or 0) * 1000, peak, phases


def time_other(command, display, timeout):
    env = dict(os.environ, DISPLAY=display)
    watch = MapWatch(display)
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    mapped = None
    while mapped is None and time.perf_counter() - start < timeout and proc.poll() is None:
        if watch.poll(0.005):
            mapped = time.perf_counter() - start
    watch.close()
    if proc.poll() is None:
        os.killpg(proc.pid, signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
    return None if mapped is None else mapped * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "game"))
    parser.add_argument("--size", default="640x480")
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("--dummy", action="store_true", help="SDL's dummy video and audio drivers")
    parser.add_argument("--compare", nargs=argparse.REMAINDER,
                        help="another program (and its arguments) to time on the same display")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.game, "sagerun")):
        sys.exit("startup-time: no game in " + args.game + " (build it first)")
    xvfb, display = start_xvfb(args.size)
    try:
        menus, maps, peaks, others, phase_times = [], [], [], [], {}
        order = []
        for run in range(1, args.runs + 1):
            menu, mapped, peak, phases = time_game(args.game, display, args.timeout, args.dummy)
            menus.append(menu)
            peaks.append(peak)
            maps.append(mapped)
            for name, ms in phases:
                if name not in phase_times:
                    order.append(name)
                phase_times.setdefault(name, []).append(ms)
            line = f"run {run}: menu {menu:7.1f} ms   window mapped {mapped:7.1f} ms   peak {peak:5.1f} MB"
            if args.compare:
                other = time_other(args.compare, display, args.timeout)
                if other is not None:
                    others.append(other)
                line += "   " + os.path.basename(args.compare[0]) + " " + (
                    f"{other:7.1f} ms" if other is not None else "no window")
            print(line, flush=True)
        print()
        print("phases inside the game (median, ms since the program was loaded):")
        for name in order:
            print(f"  {statistics.median(phase_times[name]):8.1f}  {name}")
        print()
        print(f"median time to the first menu frame: {statistics.median(menus):.1f} ms "
              f"(window mapped: {statistics.median(maps):.1f} ms; {args.runs} runs, {args.size})")
        print(f"median peak resident size at the menu: {statistics.median(peaks):.1f} MB")
        if args.compare:
            if others:
                other = statistics.median(others)
                print(f"median time to {os.path.basename(args.compare[0])}'s first window: "
                      f"{other:.1f} ms ({other / statistics.median(menus):.1f} times the game's)")
            else:
                print(f"{args.compare[0]} showed no window")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
