#!/usr/bin/env python3
"""Write a move record file (".mrc") from a path source.

  mrcwrite.py SOURCE OUT       e.g.  mrcwrite.py assets/paths/FallLeaf1.path DATA/FallLeaf1.mrc
  mrcwrite.py --points SOURCE  print the 300 points as "x y" lines (for plotting)
  mrcwrite.py --self-check     make sure bad sources are refused (run by the build)

A move record file holds exactly 300 points, each two 32-bit signed
little-endian integers, X then Y: 2400 bytes.  A point with X or Y equal to
-999 ends the path.  Coins, falling leaves and the straw ball follow these
paths one point per frame (about 30 points a second).

Path sources
------------
One command a line; '#' starts a comment that runs to the end of the line.
Numbers may be negative and may have decimals; points are rounded to whole
pixels when written.  Point 1 is the first point the game uses.

  start X Y                          point 1
  line X Y STEPS [EASE]              straight on to (X, Y) in STEPS points
  quad CX CY X Y STEPS [EASE]        quadratic Bezier curve bent by (CX, CY)
  cubic AX AY BX BY X Y STEPS [EASE] cubic Bezier curve bent by A and B
  hop X Y HEIGHT STEPS               a thrown or bouncing jump to (X, Y): the
                                     speed across stays even and the top of
                                     the arc is HEIGHT above the straight line
  hold STEPS                         stay on the spot for STEPS points
  sway AMP PERIOD [LIFT]             from here on every new point swings
                                     sideways by AMP * sin(2 pi k / PERIOD),
                                     k counting the points since this line, and
                                     rises by LIFT * sin^2 at the ends of each
                                     swing (a falling leaf); "sway off" stops
  end                                the end marker (-999, -999); every point
                                     after it is a marker too

A segment's STEPS points end on its end point; the point it starts from is
the last point already written.  Along line, quad and cubic the points are
spaced by distance along the curve; EASE bends that spacing: even (the
default, steady speed), in (starts at a third of the speed it ends with), out
(ends at a third of the speed it starts with), inout (slow at both ends, fast
in the middle). The speed never drops to nothing, so eased segments can be
chained without a standstill where they meet.

A path must come to 300 points exactly or stop with "end"; a path that would
run past 300 points is refused.  Every fault stops the tool with a message
naming the source file and line.
"""
import math
import os
import struct
import sys
import tempfile

POINTS = 300
END = -999
RECORD_SIZE = POINTS * 8
LOWEST, HIGHEST = -900, 4000  # far enough off screen both ways
EASES = {  # share of the way covered at share u of the steps
    "even": lambda u: u,
    "in": lambda u: (u + u * u) / 2,                     # speeds up threefold
    "out": lambda u: (3 * u - u * u) / 2,                # slows down to a third
    "inout": lambda u: u - 0.66 * math.sin(2 * math.pi * u) / (2 * math.pi),  # slow, fast, slow
}
CURVE_SAMPLES = 400


class PathError(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line


def bezier(ctrl, t):
    """Point at parameter t of the Bezier curve with control points ctrl."""
    pts = list(ctrl)
    while len(pts) > 1:
        pts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(pts, pts[1:])]
    return pts[0]


def along_curve(ctrl, steps, ease):
    """STEPS points after ctrl[0], spaced by distance along the curve."""
    table = [bezier(ctrl, i / CURVE_SAMPLES) for i in range(CURVE_SAMPLES + 1)]
    dist = [0.0]
    for a, b in zip(table, table[1:]):
        dist.append(dist[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = dist[-1]
    out, j = [], 0
    for i in range(1, steps + 1):
        want = EASES[ease](i / steps) * total
        while j < CURVE_SAMPLES - 1 and dist[j + 1] < want:
            j += 1
        span = dist[j + 1] - dist[j]
        f = 0.0 if span == 0 else min(1.0, max(0.0, (want - dist[j]) / span))
        a, b = table[j], table[j + 1]
        out.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
    return out


class PathBuilder:
    def __init__(self):
        self.points = []  # written points (sway applied)
        self.here = None  # where the path stands, before the sway
        self.sway = None  # (amp, period, lift, k)
        self.ended = False

    def add(self, line, x, y):
        if len(self.points) >= POINTS:
            raise PathError(line, "the path runs past %d points" % POINTS)
        self.here = (x, y)
        if self.sway:
            amp, period, lift, k = self.sway
            k += 1
            s = math.sin(2 * math.pi * k / period)
            x, y = x + amp * s, y - lift * s * s
            self.sway = (amp, period, lift, k)
        px, py = int(math.floor(x + 0.5)), int(math.floor(y + 0.5))
        if not (LOWEST <= px <= HIGHEST and LOWEST <= py <= HIGHEST):
            raise PathError(line, "point %d (%d, %d) is out of range %d..%d"
                            % (len(self.points) + 1, px, py, LOWEST, HIGHEST))
        self.points.append((px, py))


def numbers(line, words, count, what):
    if len(words) != count:
        raise PathError(line, "%s needs %d numbers, found %d" % (what, count, len(words)))
    try:
        return [float(w) for w in words]
    except ValueError:
        raise PathError(line, "%s: not a number in '%s'" % (what, " ".join(words))) from None


def steps_of(line, value, what):
    if value != int(value) or value < 1:
        raise PathError(line, "%s: STEPS must be a whole number of at least 1" % what)
    return int(value)


def segment(line, words, count, what):
    """Numbers of a segment line plus its optional EASE word."""
    ease = "even"
    if len(words) == count + 1:
        ease = words[-1]
        if ease not in EASES:
            raise PathError(line, "%s: unknown EASE '%s' (even, in, out, inout)" % (what, ease))
        words = words[:-1]
    return numbers(line, words, count, what), ease


def parse(text):
    """The 300 points of a path source."""
    b = PathBuilder()
    for line, raw in enumerate(text.splitlines(), 1):
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        cmd, args = words[0], words[1:]
        if b.ended:
            raise PathError(line, "nothing may follow 'end'")
        if cmd == "start":
            if b.here is not None:
                raise PathError(line, "the path has already started")
            x, y = numbers(line, args, 2, "start")
            b.add(line, x, y)
            continue
        if cmd not in ("line", "quad", "cubic", "hop", "hold", "sway", "end"):
            raise PathError(line, "unknown command '%s'" % cmd)
        if b.here is None:
            raise PathError(line, "'%s' before 'start'" % cmd)
        if cmd == "end":
            if args:
                raise PathError(line, "end takes no numbers")
            b.points += [(END, END)] * (POINTS - len(b.points))
            b.ended = True
        elif cmd == "sway":
            if args == ["off"]:
                b.sway = None
                continue
            if len(args) == 2:
                args = args + ["0"]
            amp, period, lift = numbers(line, args, 3, "sway")
            if period <= 0:
                raise PathError(line, "sway: PERIOD must be above 0")
            b.sway = (amp, period, lift, 0)
        elif cmd == "hold":
            (n,) = numbers(line, args, 1, "hold")
            for _ in range(steps_of(line, n, "hold")):
                b.add(line, *b.here)
        elif cmd == "hop":
            x, y, height, n = numbers(line, args, 4, "hop")
            n = steps_of(line, n, "hop")
            (x0, y0) = b.here
            for i in range(1, n + 1):
                t = i / n
                b.add(line, x0 + (x - x0) * t, y0 + (y - y0) * t - 4 * height * t * (1 - t))
        else:
            count = {"line": 3, "quad": 5, "cubic": 7}[cmd]
            nums, ease = segment(line, args, count, cmd)
            n = steps_of(line, nums[-1], cmd)
            ctrl = [b.here] + [(nums[i], nums[i + 1]) for i in range(0, count - 1, 2)]
            for x, y in along_curve(ctrl, n, ease):
                b.add(line, x, y)
    if b.here is None:
        raise PathError(0, "the path has no 'start'")
    if len(b.points) < POINTS:
        raise PathError(0, "the path has %d points; give %d or stop it with 'end'"
                        % (len(b.points), POINTS))
    return b.points


def record(points):
    return b"".join(struct.pack("<ii", x, y) for x, y in points)


def read_source(path):
    try:
        with open(path, encoding="utf-8") as f:
            return parse(f.read())
    except PathError as e:
        where = "%s:%d" % (path, e.line) if e.line else path
        raise SystemExit("%s: %s" % (where, e)) from None
    except (OSError, UnicodeDecodeError) as e:
        raise SystemExit("%s: cannot read: %s" % (path, e)) from None


SELF_CHECKS = [
    # (source, line the refusal must name, or None for a good source)
    ("start 10 20\nline 30 40 299\n", None),
    ("start 10 20\nhop 60 20 15 9\nend\n", None),
    ("start 10 20\nline 30 40 10\n", 0),            # too short, no end
    ("start 10 20\nline 30 40 300\n", 2),           # past 300 points
    ("start 1 2\n# fine\nlien 3 4 5\nend\n", 3),    # unknown command
    ("line 3 4 5\nend\n", 1),                       # before start
    ("start 1 2\nquad 1 2 3 4\nend\n", 2),          # missing STEPS
    ("start 1 2\nline 3 x 5\nend\n", 2),            # not a number
    ("start 1 2\nline 3 4 5 fast\nend\n", 2),       # unknown ease
    ("start 1 2\nline 3 4 0\nend\n", 2),            # no steps
    ("start 1 2\nend\nline 3 4 5\n", 3),            # after end
    ("start 1 2\nline -999 4 5\nend\n", 2),         # would fake an end marker
]


def self_check():
    """Feeds the parser good and bad sources; any surprise fails the build."""
    with tempfile.TemporaryDirectory() as tmp:
        for n, (text, bad_line) in enumerate(SELF_CHECKS, 1):
            src = os.path.join(tmp, "check%d.path" % n)
            with open(src, "w", encoding="utf-8") as f:
                f.write(text)
            try:
                data = record(read_source(src))
            except SystemExit as e:
                want = "%s:%d: " % (src, bad_line) if bad_line else "%s: " % src
                if bad_line is None or not str(e).startswith(want):
                    return "check %d: unexpected refusal: %s" % (n, e)
                continue
            if bad_line is not None:
                return "check %d: a bad source was accepted" % n
            first = struct.unpack_from("<ii", data, 0)
            last = struct.unpack_from("<ii", data, RECORD_SIZE - 8)
            if len(data) != RECORD_SIZE or first != (10, 20) or (last == (END, END)) != (n == 2):
                return "check %d: wrong record (%d bytes, %s .. %s)" % (n, len(data), first, last)
    return None


def main(argv):
    if argv == ["--self-check"]:
        fault = self_check()
        if fault:
            sys.stderr.write("mrcwrite self-check failed: %s\n" % fault)
            return 1
        return 0
    if len(argv) == 2 and argv[0] == "--points":
        text = "".join("%d %d\n" % p for p in read_source(argv[1]))
        try:
            sys.stdout.write(text)
            sys.stdout.flush()
        except BrokenPipeError:  # e.g. piped into head
            os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        return 0
    if len(argv) != 2 or argv[0].startswith("--"):
        sys.stderr.write(__doc__)
        return 2
    data = record(read_source(argv[0]))
    tmp = argv[1] + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
