#!/usr/bin/env python3
"""Write one music track of the game as an XM module from a text score.

  modwrite.py SCORE OUT      e.g.  modwrite.py assets/music/Menu.score MUSIC/Menu.mo3
  modwrite.py --check SCORE  parse and report the length, write nothing

The game keeps the ".mo3" file names; the player reads the module whatever the
extension.  Every instrument is a sample synthesised here (no recordings), so
the same score always gives the same bytes.

Score files
-----------
A word starting with '#' starts a comment (the '#' inside f#4 does not).
Header lines, in any order, before the first part:

  title NAME            module title (the game checks it to tell tracks apart)
  tempo BPM             beats per minute
  grid N                rows per beat (4: a row is a sixteenth in 4/4; 6 suits 6/8)
  meter N               beats per bar
  speed N               ticks per row (default 6; lowered when the tempo needs it)
  play loop|once        looped track or a once-only jingle
  gain G                scales every instrument volume (default 1.0)
  instrument NAME KIND [vol=0..64] [pan=0..255] [vib=DEPTH] [fade=N]
                        KIND is one of the synthesised voices below
  channel NAME ROLE INSTRUMENT [STYLE] [key=value...]
                        one module channel; ROLE is melody, bass, chord or drums

Voices (KIND): banjo, guitar (Karplus-Strong plucked strings), bass (plucked
upright bass), fiddle (band-limited saw, body resonances, vibrato), harmonica
(two slightly detuned reeds, pulse-like), and the percussion kick, brush (brush
snare from noise), snare, woodblock, shaker, tom.

Roles and styles:
  melody   plays the notes written in the parts.  key art=1 releases every note
           one tick before the next one (bowed or blown phrasing).  With
           style=arp or style=roll in a part it picks the chords instead.
  bass     follows the chords: boom (root and fifth), walk (a note every beat
           with an approach to the next chord), root (root at every change),
           pump (root on every half beat), none; or notes written in a part.
  chord    chord channels form one group, voiced low to high in the order they
           are declared: offbeat (the "chick" between the bass notes), strum
           (every beat), eighths, waltz (beats 2 and 3), pad (held chords),
           arp (broken chord in half beats, first channel only), roll (banjo
           roll in half beats, first channel only), none.  key delay=T spreads
           the voices of a strum by T ticks each.
  drums    a rhythm string, one character a row, repeated over the part:
           X accent, x normal, o soft, - ghost, . nothing.

Parts:

  part NAME [tempo=BPM]
  chords | G . . . | C . D7 . |        one symbol a beat, '.' repeats, '-' none
  CHANNEL | notes ... |                 notes of a melody (or bass) channel
  CHANNEL style=STYLE                   another style for this part
  CHANNEL rest                          the channel is silent in this part
  CHANNEL x..o..x.                      another rhythm for a drums channel
  CHANNEL =INSTRUMENT                   another instrument for this part
                                        (inside a notes line: from there on)
  CHANNEL like=OTHER [below=KEY] [shift=N]
                                        the notes of OTHER, a diatonic third
                                        below in KEY major, then N semitones up
  end

Every bar line '|' is checked: a bar holds exactly meter x grid rows, and the
chords line and every written line fill the whole part.  Notes: c4, f#3, bb5
(octave 4 holds middle C), r a release (silence), _ a hold (the note goes on).
'.N' after a token sets its length in rows, and the length carries on to the
following tokens; ':V' sets its volume 0..64 (otherwise a note between the
beats plays a little softer than one on a beat).  Chord symbols: a root (C, F#,
Bb...) with '', m, 7, m7, maj7, 6, dim or sus4.

  order intro |: A B A2 B2          parts in play order; a looped track returns
                                    to the part after '|:' (default the first)

A small example (two bars of "Skip to My Lou"):

  title Demo
  tempo 120
  play once
  instrument fid fiddle vol=40 vib=8
  instrument gtr guitar vol=26
  instrument bas bass vol=50
  channel mel  melody fid art=1
  channel bass bass   bas boom
  channel c1   chord  gtr offbeat
  channel c2   chord  gtr offbeat
  channel c3   chord  gtr offbeat
  part A
  chords | G . . . | D7 . G . |
  mel    | b4.4 g4 b4.2 b4 d5.4 | a4.2 b4 a4 f#4 g4.8 |
  end
  order A

The module
----------
Fast Tracker 2 format, 16-bit samples, linear frequency table.  One channel per
`channel` line plus a control channel that sets the tempo at the start of every
part, so a loop or a jump always plays at the right speed.  One instrument per
`instrument` line, each with one synthesised sample tuned so that every note
plays at its true pitch; fiddle and harmonica loop a whole number of cycles and
have an attack-sustain envelope and an automatic vibrato; plucked voices decay
by themselves and fade out quickly when released.  A looped track sets the
restart position to the part after '|:'; the note tails ring on across the
loop, so it has no seam.
"""

import math
import random
import struct
import sys

SR = 44100
C4_HZ = 261.6255653
XM_C4_RATE = 8363.0

# --------------------------------------------------------------------------
# Synthesised voices.  Each returns (samples as floats -1..1, f0, loop) where
# loop is None or (start, length) in sample frames.


def _normalise(x, peak=0.92):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def _fade_tail(x, frac=0.12):
    n = len(x)
    k = max(1, int(n * frac))
    for i in range(k):
        x[n - k + i] *= 1.0 - (i + 1) / k
    return x


def _onepole_lp(x, cutoff):
    a = math.exp(-2.0 * math.pi * cutoff / SR)
    y, out = 0.0, []
    for v in x:
        y = (1 - a) * v + a * y
        out.append(y)
    return out


def _onepole_hp(x, cutoff):
    lp = _onepole_lp(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def _karplus(rng, period, seconds, decay, smooth, excite_lp=None, pick=None):
    n = int(SR * seconds)
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    if excite_lp:
        for _ in range(excite_lp):
            buf = [(buf[i - 1] + 2 * buf[i] + buf[(i + 1) % period]) / 4 for i in range(period)]
    if pick:
        d = max(1, int(period * pick))
        buf = [buf[i] - buf[i - d] for i in range(period)]
    mean = sum(buf) / period
    buf = [v - mean for v in buf]
    out = list(buf)
    s0, s1 = 1.0 - smooth, smooth
    for i in range(period, n):
        out.append(decay * (s0 * out[i - period] + s1 * out[i - period - 1]))
    return out


def voice_banjo(rng):
    p = 100  # 441 Hz
    x = _karplus(rng, p, 1.1, 0.9965, 0.35, excite_lp=0, pick=0.13)
    # the bright metallic ring of the head: a quick extra decay of the highs
    x = [v * (0.55 + 0.45 * math.exp(-i / (SR * 0.08))) for i, v in enumerate(x)]
    return _fade_tail(_normalise(x)), SR / p, None


def voice_guitar(rng):
    p = 200  # 220.5 Hz
    x = _karplus(rng, p, 1.8, 0.9985, 0.5, excite_lp=2, pick=0.2)
    return _fade_tail(_normalise(x)), SR / p, None


def voice_bass(rng):
    p = 400  # 110.25 Hz
    x = _karplus(rng, p, 1.4, 0.997, 0.5, excite_lp=6, pick=0.25)
    f0 = SR / p
    # a round fundamental under the string, and a soft thump of the body
    for i in range(len(x)):
        t = i / SR
        x[i] += 0.6 * math.sin(2 * math.pi * f0 * t) * math.exp(-t / 0.5) * min(1.0, t / 0.004)
    return _fade_tail(_normalise(x), 0.2), f0, None


def _additive_loop(partials, length):
    """partials: (cycles over length, amplitude, phase). A whole number of
    cycles of every partial fits the loop, so it repeats without a seam."""
    table = [math.sin(2 * math.pi * i / length) for i in range(length)]
    out = [0.0] * length
    for cycles, amp, phase in partials:
        off = int((phase % (2 * math.pi)) / (2 * math.pi) * length)
        for i in range(length):
            out[i] += amp * table[(cycles * i + off) % length]
    return out


def _bump(f, centre, width):
    return math.exp(-((f - centre) / width) ** 2)


def voice_fiddle(rng):
    # One second of tone, so the bow can move: every partial swells and ebbs a
    # little at a few hertz (sidebands a whole number of hertz away, so the
    # loop still closes exactly).
    length, k = SR, 440
    f0 = SR * k / length
    partials = []
    h = 1
    while h * f0 < 9000:
        f = h * f0
        body = 0.45 + 0.9 * _bump(f, 1100, 450) + 0.7 * _bump(f, 2900, 900) + 0.3 * _bump(f, 450, 150)
        rolloff = 1.0 / (1.0 + (f / 4500.0) ** 4)
        amp = body * rolloff / h
        phase = rng.uniform(0, 2 * math.pi)
        partials.append((k * h, amp, phase))
        m = rng.choice((2, 3, 5))
        depth = 0.12 + 0.1 * min(1.0, h / 10.0)
        side = rng.uniform(0, 2 * math.pi)
        partials.append((k * h + m, amp * depth / 2, phase + side))
        partials.append((k * h - m, amp * depth / 2, phase - side))
        h += 1
    x = _normalise(_additive_loop(partials, length))
    return x, f0, (0, length)


def voice_harmonica(rng):
    length, k = 11025, 110  # 440 Hz, a second reed at 444 Hz
    f0 = SR * k / length
    partials = []
    for reed, level in ((k, 1.0), (k + 1, 0.45)):
        fr = SR * reed / length
        h = 1
        while h * fr < 8000:
            f = h * fr
            amp = (1.0 if h % 2 else 0.45) / h
            amp *= 0.6 + 0.8 * _bump(f, 1800, 700)
            amp *= 1.0 / (1.0 + (f / 3500.0) ** 4)
            partials.append((reed * h, level * amp, rng.uniform(0, 2 * math.pi)))
            h += 1
    x = _normalise(_additive_loop(partials, length))
    return x * 2, f0, (length, length)


def _biquad_bp(x, centre, q):
    w = 2 * math.pi * centre / SR
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for v in x:
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def _perc(n_seconds, fn):
    n = int(SR * n_seconds)
    return [fn(i / SR) for i in range(n)]


def voice_kick(rng):
    phase = [0.0]

    def f(t):
        freq = 48 + 95 * math.exp(-t / 0.03)
        phase[0] += 2 * math.pi * freq / SR
        click = rng.uniform(-1, 1) * 0.3 * math.exp(-t / 0.002)
        return math.sin(phase[0]) * math.exp(-t / 0.13) + click

    return _fade_tail(_normalise(_perc(0.4, f))), C4_HZ, None


def voice_tom(rng):
    phase = [0.0]

    def f(t):
        freq = 92 + 40 * math.exp(-t / 0.05)
        phase[0] += 2 * math.pi * freq / SR
        return math.sin(phase[0]) * math.exp(-t / 0.22) + rng.uniform(-1, 1) * 0.15 * math.exp(-t / 0.01)

    return _fade_tail(_normalise(_perc(0.6, f))), C4_HZ, None


def voice_brush(rng):
    noise = [rng.uniform(-1, 1) for _ in range(int(SR * 0.32))]
    x = _biquad_bp(noise, 4200, 0.7)
    env = [min(1.0, (i / SR) / 0.012) * math.exp(-(i / SR) / 0.085) for i in range(len(x))]
    return _fade_tail(_normalise([a * b for a, b in zip(x, env)])), C4_HZ, None


def voice_snare(rng):
    noise = _onepole_hp([rng.uniform(-1, 1) for _ in range(int(SR * 0.3))], 1200)

    def f(i):
        t = i / SR
        return noise[i] * math.exp(-t / 0.06) + 0.6 * math.sin(2 * math.pi * 185 * t) * math.exp(-t / 0.04)

    return _fade_tail(_normalise([f(i) for i in range(len(noise))])), C4_HZ, None


def voice_woodblock(rng):
    def f(t):
        return (math.sin(2 * math.pi * 1050 * t) * math.exp(-t / 0.028)
                + 0.5 * math.sin(2 * math.pi * 1690 * t) * math.exp(-t / 0.016)
                + 0.3 * rng.uniform(-1, 1) * math.exp(-t / 0.0015))

    return _fade_tail(_normalise(_perc(0.16, f))), C4_HZ, None


def voice_shaker(rng):
    noise = _onepole_hp([rng.uniform(-1, 1) for _ in range(int(SR * 0.14))], 5000)
    env = [min(1.0, (i / SR) / 0.02) * math.exp(-(i / SR) / 0.035) for i in range(len(noise))]
    return _fade_tail(_normalise([a * b for a, b in zip(noise, env)])), C4_HZ, None


VOICES = {
    "banjo": voice_banjo, "guitar": voice_guitar, "bass": voice_bass,
    "fiddle": voice_fiddle, "harmonica": voice_harmonica,
    "kick": voice_kick, "tom": voice_tom, "brush": voice_brush, "snare": voice_snare,
    "woodblock": voice_woodblock, "shaker": voice_shaker,
}
SUSTAINED = {"fiddle", "harmonica"}

# --------------------------------------------------------------------------
# Score parsing


class ScoreError(Exception):
    pass


NOTE_BASE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_KINDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "dim": (0, 3, 6), "sus4": (0, 5, 7),
}
KEY_OFF = 97


def parse_pitch(tok):
    """'f#4' -> MIDI number (c4 = 60), or None when tok is not a note."""
    if not tok or tok[0] not in NOTE_BASE:
        return None
    i, semis = 1, NOTE_BASE[tok[0]]
    while i < len(tok) and tok[i] in "#b" and not tok[i:].lstrip("#b") == "":
        semis += 1 if tok[i] == "#" else -1
        i += 1
    try:
        octave = int(tok[i:])
    except ValueError:
        return None
    return 12 * (octave + 1) + semis


def parse_chord(sym):
    root = sym[0].upper()
    if root not in "ABCDEFG":
        raise ScoreError("bad chord %r" % sym)
    pc = NOTE_BASE[root.lower()]
    rest = sym[1:]
    while rest[:1] in ("#", "b") and rest:
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if rest not in CHORD_KINDS:
        raise ScoreError("bad chord %r" % sym)
    return pc % 12, CHORD_KINDS[rest]


class Score:
    def __init__(self):
        self.title = "Untitled"
        self.tempo = 120
        self.grid = 4
        self.meter = 4
        self.speed = 6
        self.once = False
        self.gain = 1.0
        self.instruments = {}   # name -> dict
        self.inst_order = []
        self.channels = []      # dicts
        self.parts = {}
        self.order = []
        self.loop_from = 0


def _kv(words):
    out = {}
    for w in words:
        if "=" not in w:
            raise ScoreError("expected key=value, got %r" % w)
        k, v = w.split("=", 1)
        out[k] = v
    return out


def parse_score(text):
    sc = Score()
    part = None
    for lineno, raw in enumerate(text.splitlines(), 1):
        words = raw.split()
        for i, w in enumerate(words):
            if w.startswith("#"):
                words = words[:i]
                break
        if not words:
            continue
        head = words[0]
        try:
            if part is not None:
                if head == "end":
                    sc.parts[part["name"]] = part
                    part = None
                elif head == "chords":
                    part["chords"] = words[1:]
                else:
                    part["lines"].setdefault(head, []).extend(words[1:])
                continue
            if head == "title":
                sc.title = words[1]
            elif head == "tempo":
                sc.tempo = float(words[1])
            elif head == "grid":
                sc.grid = int(words[1])
            elif head == "meter":
                sc.meter = int(words[1])
            elif head == "speed":
                sc.speed = int(words[1])
            elif head == "play":
                if words[1] not in ("loop", "once"):
                    raise ScoreError("play loop or play once")
                sc.once = words[1] == "once"
            elif head == "gain":
                sc.gain = float(words[1])
            elif head == "instrument":
                name, kind = words[1], words[2]
                if kind not in VOICES:
                    raise ScoreError("unknown voice %r" % kind)
                opts = _kv(words[3:])
                sc.instruments[name] = {
                    "name": name, "kind": kind, "vol": int(opts.get("vol", 48)),
                    "pan": int(opts.get("pan", 128)), "vib": int(opts.get("vib", 0)),
                    "fade": int(opts.get("fade", 0)), "index": len(sc.inst_order) + 1}
                sc.inst_order.append(name)
            elif head == "channel":
                name, role, inst = words[1], words[2], words[3]
                if role not in ("melody", "bass", "chord", "drums"):
                    raise ScoreError("unknown role %r" % role)
                if inst not in sc.instruments:
                    raise ScoreError("unknown instrument %r" % inst)
                rest = words[4:]
                style = rest[0] if rest and "=" not in rest[0] else ""
                opts = _kv(rest[1:] if style else rest)
                sc.channels.append({"name": name, "role": role, "inst": inst,
                                    "style": style, "opts": opts})
            elif head == "part":
                opts = _kv(words[2:])
                part = {"name": words[1], "chords": None, "lines": {},
                        "tempo": float(opts["tempo"]) if "tempo" in opts else None,
                        "line": lineno}
            elif head == "order":
                seq = words[1:]
                if "|:" in seq:
                    sc.loop_from = seq.index("|:")
                    seq.remove("|:")
                sc.order = seq
            else:
                raise ScoreError("unknown line %r" % head)
        except (IndexError, ValueError) as e:
            raise ScoreError("line %d: %s" % (lineno, e))
        except ScoreError as e:
            raise ScoreError("line %d: %s" % (lineno, e))
    if part is not None:
        raise ScoreError("part %s has no end" % part["name"])
    if not sc.order:
        raise ScoreError("no order line")
    for p in sc.order:
        if p not in sc.parts:
            raise ScoreError("order names unknown part %r" % p)
    names = [c["name"] for c in sc.channels]
    for p in sc.parts.values():
        for ch in p["lines"]:
            if ch not in names:
                raise ScoreError("part %s: unknown channel %r" % (p["name"], ch))
    return sc


# --------------------------------------------------------------------------
# Rendering parts into rows


class Cell:
    __slots__ = ("note", "inst", "vol", "fx", "param")

    def __init__(self):
        self.note = self.inst = self.vol = self.fx = self.param = 0


def bar_rows(sc):
    return sc.meter * sc.grid


def split_bars(tokens, what, sc, part):
    """Checks the bar lines of a written line; returns the tokens without them."""
    out, count, bar = [], 0, 0
    for t in tokens:
        if t == "|":
            if count and count != bar_rows(sc):
                raise ScoreError("part %s, %s: bar %d holds %d rows, not %d"
                                 % (part["name"], what, bar + 1, count, bar_rows(sc)))
            if count:
                bar += 1
            count = 0
        else:
            out.append(t)
            count += t[1]
    if count:
        raise ScoreError("part %s, %s: the last bar has no closing '|'" % (part["name"], what))
    return out


def tokenize_notes(words):
    """-> list of '|' and (kind, rows, midi, vol) with kind in note/rest/hold/inst."""
    out, length = [], None
    for w in words:
        if w == "|":
            out.append("|")
            continue
        if w.startswith("="):
            out.append(("inst", 0, w[1:], None))
            continue
        vol = None
        if ":" in w:
            w, v = w.split(":", 1)
            vol = int(v)
        if "." in w:
            w, n = w.split(".", 1)
            length = int(n)
        if length is None:
            raise ScoreError("token %r has no length" % w)
        if w == "r":
            out.append(("rest", length, None, vol))
        elif w == "_":
            out.append(("hold", length, None, vol))
        else:
            m = parse_pitch(w)
            if m is None:
                raise ScoreError("bad note %r" % w)
            out.append(("note", length, m, vol))
    return out


def chord_per_beat(sc, part):
    words = part["chords"]
    beats, cur, count, bar = [], None, 0, 0
    if words is None:
        return None
    for w in words:
        if w == "|":
            if count and count != sc.meter:
                raise ScoreError("part %s, chords: bar %d holds %d beats, not %d"
                                 % (part["name"], bar + 1, count, sc.meter))
            if count:
                bar += 1
            count = 0
            continue
        if w == ".":
            pass
        elif w == "-":
            cur = None
        else:
            cur = parse_chord(w)
        beats.append(cur)
        count += 1
    if count:
        raise ScoreError("part %s, chords: the last bar has no closing '|'" % part["name"])
    return beats


def third_below(midi, key):
    """A diatonic third below in the major scale of key (a chord symbol)."""
    scale = [(key[0] + i) % 12 for i in (0, 2, 4, 5, 7, 9, 11)]
    if midi % 12 not in scale:
        return midi - 3
    d = scale.index(midi % 12)
    target = scale[(d - 2) % 7]
    return midi - ((midi - target) % 12)


def xm_note(midi):
    n = midi - 11
    if not 1 <= n <= 96:
        raise ScoreError("note out of range (midi %d)" % midi)
    return n


def voicing(chord, count, low=55):
    pc, ivs = chord
    tones = [(pc + i) % 12 for i in ivs]
    if count < len(tones):
        if len(tones) == 4 and count == 3:
            tones = [tones[0], tones[1], tones[3]]  # root, third, seventh
        else:
            tones = tones[:count]
    notes = sorted(low + ((t - low) % 12) for t in tones)
    while len(notes) < count:
        notes.append(notes[len(notes) - len(tones)] + 12)
    return notes


def bass_root(chord):
    pc = chord[0]
    return 40 + ((pc - 40) % 12)


def bass_fifth(chord):
    r = bass_root(chord)
    fifth = r + chord[1][2] if len(chord[1]) > 2 else r + 7
    return fifth if fifth <= 52 else fifth - 12


OFFBEAT = 0.82


def inst_volume(sc, index):
    inst = sc.instruments[sc.inst_order[index - 1]]
    return max(0, min(64, int(round(inst["vol"] * sc.gain))))


def is_rhythm(word):
    return all(c in "Xxo-." for c in word)


def render_part(sc, part, speed):
    br = bar_rows(sc)
    beats = chord_per_beat(sc, part)
    rows = None
    if beats is not None:
        rows = len(beats) * sc.grid
    written = {}
    for ch, words in part["lines"].items():
        if any(w.startswith("like=") for w in words):
            continue
        if "|" not in words:
            for w in words:
                if w != "rest" and not w.startswith("style=") and not w.startswith("=") and not is_rhythm(w):
                    raise ScoreError("part %s, %s: notes need bar lines" % (part["name"], ch))
            continue
        toks = tokenize_notes(words)
        plain = split_bars(toks, ch, sc, part)
        n = sum(t[1] for t in plain)
        written[ch] = plain
        if rows is None:
            rows = n
        elif n != rows:
            raise ScoreError("part %s: %s holds %d rows, the part %d" % (part["name"], ch, n, rows))
    for ch, words in part["lines"].items():
        opts = {w.split("=", 1)[0]: w.split("=", 1)[1] for w in words if "=" in w and not w.startswith("=")}
        if "like" not in opts:
            continue
        src = written.get(opts["like"])
        if src is None:
            raise ScoreError("part %s, %s: like=%s has no notes" % (part["name"], ch, opts["like"]))
        shift = int(opts.get("shift", "0"))
        below = parse_chord(opts["below"]) if "below" in opts else None
        inst = [("inst", 0, w[1:], None) for w in words if w.startswith("=")]
        written[ch] = inst + [(k, n, (third_below(m, below) if below else m) + shift if k == "note" else m, v)
                              for k, n, m, v in src if k != "inst"]
    if rows is None:
        raise ScoreError("part %s has neither chords nor notes" % part["name"])
    if rows % br:
        raise ScoreError("part %s is not a whole number of bars" % part["name"])
    chord_at = (lambda row: beats[row // sc.grid]) if beats else (lambda row: None)

    grid = [[Cell() for _ in sc.channels] for _ in range(rows)]
    half = max(1, sc.grid // 2)
    chord_chans = [i for i, c in enumerate(sc.channels) if c["role"] == "chord"]

    for ci, ch in enumerate(sc.channels):
        words = part["lines"].get(ch["name"], [])
        inst = ch["inst"]
        style = ch["style"]
        silent = False
        for w in words:
            if w == "rest":
                silent = True
            elif w.startswith("style="):
                style = w[6:]
            elif is_rhythm(w) and ch["role"] == "drums":
                style = w
            elif w.startswith("=") and ch["name"] not in written:
                inst = w[1:]
        if inst not in sc.instruments:
            raise ScoreError("part %s: unknown instrument %r" % (part["name"], inst))
        idx = sc.instruments[inst]["index"]

        def put(row, midi, vol=None, fx=0, param=0, _ci=ci, _idx=idx):
            if row >= rows:
                return
            c = grid[row][_ci]
            c.note = xm_note(midi) if midi != KEY_OFF else KEY_OFF
            c.inst = _idx if midi != KEY_OFF else 0
            c.vol = 0x10 + max(0, min(64, vol)) if vol is not None else 0
            if fx or param:
                c.fx, c.param = fx, param

        if silent:
            put(0, KEY_OFF)
            continue
        if ch["name"] in written:
            row, last_note_row = 0, None
            art = ch["opts"].get("art") == "1"
            for kind, n, val, vol in written[ch["name"]]:
                if kind == "inst":
                    if val not in sc.instruments:
                        raise ScoreError("part %s: unknown instrument %r" % (part["name"], val))
                    idx = sc.instruments[val]["index"]
                    continue
                if kind == "note":
                    if vol is None and row % sc.grid:
                        # notes between the beats a little softer than those on them
                        vol = int(round(inst_volume(sc, idx) * OFFBEAT))
                    put(row, val, vol, _idx=idx)
                    if art and n > 1 and row + n - 1 < rows:
                        c = grid[row + n - 1][ci]
                        c.fx, c.param = 0x14, speed - 1  # key off on the last tick
                elif kind == "rest":
                    put(row, KEY_OFF)
                row += n
            continue
        role = ch["role"]
        if role == "melody" and style in ("arp", "roll"):
            role = "chord"
        if role == "melody":
            put(0, KEY_OFF)
        elif role == "drums":
            pat = style or "."
            levels = {"X": 64, "x": 48, "o": 32, "-": 20}
            for r in range(rows):
                chs = pat[r % len(pat)]
                if chs in levels:
                    put(r, 60, levels[chs])
        elif role == "bass":
            if not beats:
                continue
            prev = None
            for b, chord in enumerate(beats):
                r = b * sc.grid
                pos = b % sc.meter
                if chord is None:
                    if prev is not None:
                        put(r, KEY_OFF)
                    prev = None
                    continue
                changed = chord != prev
                prev = chord
                if style == "root":
                    if changed or pos == 0:
                        put(r, bass_root(chord), 56)
                elif style == "pump":
                    put(r, bass_root(chord), 54)
                    put(r + half, bass_root(chord), 36)
                elif style == "walk":
                    nxt = beats[b + 1] if b + 1 < len(beats) else beats[0]
                    root = bass_root(chord)
                    if changed or pos == 0:
                        put(r, root, 56)
                    elif nxt is not None and nxt != chord and pos == sc.meter - 1:
                        put(r, bass_root(nxt) - 1, 44)
                    elif pos == 1:
                        put(r, root + chord[1][1], 46)
                    else:
                        put(r, root + chord[1][2], 46)
                elif style == "boom":
                    if sc.meter == 3:
                        if pos == 0:
                            put(r, bass_root(chord) if (b // 3) % 2 == 0 or changed else bass_fifth(chord), 56)
                    elif sc.meter == 2:
                        put(r, bass_root(chord) if pos == 0 else bass_fifth(chord), 56 if pos == 0 else 48)
                    else:
                        if pos == 0 or (changed and pos == 2):
                            put(r, bass_root(chord), 56)
                        elif pos == 2:
                            put(r, bass_fifth(chord), 50)
                        elif changed:
                            put(r, bass_root(chord), 50)
                elif style in ("", "none"):
                    pass
                else:
                    raise ScoreError("unknown bass style %r" % style)
        elif role == "chord":
            if not beats:
                continue
            voice = chord_chans.index(ci) if ci in chord_chans else 0
            count = max(1, len(chord_chans))
            delay = int(ch["opts"].get("delay", "0"))
            fx_delay = (0x0E, 0xD0 | min(speed - 1, delay * voice)) if delay else (0, 0)
            low = int(ch["opts"].get("low", "55"))
            prev = None
            for b, chord in enumerate(beats):
                r = b * sc.grid
                pos = b % sc.meter
                if chord is None:
                    if prev is not None:
                        put(r, KEY_OFF)
                    prev = None
                    continue
                notes = voicing(chord, count, low)
                changed = chord != prev
                prev = chord
                acc = 1.0 if pos == 0 else 0.8
                if style == "offbeat":
                    hit = (pos % 2 == 1) if sc.meter != 3 else pos > 0
                    if sc.meter == 2:
                        hit = pos == 1
                    if hit:
                        put(r, notes[voice], 44, *fx_delay)
                elif style == "strum":
                    put(r, notes[voice], int(52 * acc), *fx_delay)
                elif style == "eighths":
                    put(r, notes[voice], int(50 * acc), *fx_delay)
                    put(r + half, notes[voice], 32, *fx_delay)
                elif style == "waltz":
                    if pos > 0:
                        put(r, notes[voice], 40, *fx_delay)
                elif style == "pad":
                    if changed:
                        put(r, notes[voice], 40)
                elif style in ("arp", "roll"):
                    if voice != 0:
                        continue
                    allnotes = voicing(chord, 3, low)
                    seq = ([allnotes[0], allnotes[1], allnotes[2], allnotes[1]] if style == "arp"
                           else [allnotes[1], allnotes[2], allnotes[0] + 12, allnotes[1],
                                 allnotes[2], allnotes[0] + 12, allnotes[1], allnotes[0] + 12])
                    for k in range(2):
                        step = (pos * 2 + k) % len(seq)
                        put(r + k * half, seq[step], 46 if k == 0 else 34)
                elif style in ("", "none"):
                    pass
                else:
                    raise ScoreError("unknown chord style %r" % style)
    return grid, part["tempo"]


# --------------------------------------------------------------------------
# XM writing


def pitch_fix(f0):
    """relative note and finetune so that a note plays at its own pitch."""
    x = 12 * math.log2(C4_HZ * SR / (XM_C4_RATE * f0))
    total = int(round(x * 128))
    rel = total // 128
    ft = total - rel * 128
    if ft > 127 - 64:  # keep finetune in -64..63
        rel += 1
        ft -= 128
    return rel, ft


def xm_tempo(sc, bpm, speed):
    return int(round(speed * 2.5 * bpm * sc.grid / 60.0))


def choose_speed(sc):
    tempos = [sc.tempo] + [p["tempo"] for p in sc.parts.values() if p["tempo"]]
    speed = sc.speed
    while speed > 2 and max(xm_tempo(sc, t, speed) for t in tempos) > 255:
        speed -= 1
    while min(xm_tempo(sc, t, speed) for t in tempos) < 32:
        speed += 1
    return speed


def pack_pattern(rows):
    data = bytearray()
    for row in rows:
        for c in row:
            flags = 0
            fields = []
            for bit, v in ((1, c.note), (2, c.inst), (4, c.vol), (8, c.fx), (16, c.param)):
                if v:
                    flags |= bit
                    fields.append(v)
            if flags == 31:
                data += bytes(fields)
            else:
                data.append(0x80 | flags)
                data += bytes(fields)
    return struct.pack("<IBHH", 9, 0, len(rows), len(data)) + bytes(data)


def instrument_block(sc, inst, speed, ticks_per_sec):
    rng = random.Random("sagerun:" + inst["kind"])
    samples, f0, loop = VOICES[inst["kind"]](rng)
    rel, ft = pitch_fix(f0)
    pcm = [max(-32767, min(32767, int(round(v * 32767)))) for v in samples]
    delta, prev = bytearray(), 0
    for v in pcm:
        d = (v - prev) & 0xFFFF
        delta += struct.pack("<H", d)
        prev = v
    sustained = inst["kind"] in SUSTAINED
    vol = inst_volume(sc, inst["index"])
    name = inst["name"].encode()[:22].ljust(22, b"\0")
    env = [0] * 24
    npts, vtype, sustain = 0, 0, 0
    fade = inst["fade"]
    if sustained:
        pts = [(0, 0), (3, 64), (14, 50), (40, 46)]
        for i, (t, v) in enumerate(pts):
            env[2 * i], env[2 * i + 1] = t, v
        npts, vtype, sustain = len(pts), 1 | 2, 3
        fade = fade or 2600
    else:
        # a flat envelope, so that a released pluck fades instead of stopping
        env[0], env[1], env[2], env[3] = 0, 64, 8, 64
        npts, vtype, sustain = 2, 1 | 2, 1
        fade = fade or 1200
    vib_depth = inst["vib"] if sustained else 0
    vib_rate = int(round(5.5 * 256 / ticks_per_sec)) if vib_depth else 0
    head = struct.pack("<I", 263) + name + struct.pack("<BH", 0, 1)
    head += struct.pack("<I", 40) + bytes(96)
    head += struct.pack("<24H", *env) + struct.pack("<24H", *([0] * 24))
    head += struct.pack("<BB", npts, 0)
    head += struct.pack("<BBB", sustain, 0, 0) + struct.pack("<BBB", 0, 0, 0)
    head += struct.pack("<BB", vtype, 0)
    head += struct.pack("<BBBB", 0, 12 if vib_depth else 0, vib_depth, vib_rate)
    head += struct.pack("<HH", fade, 0) + bytes(20)
    assert len(head) == 263, len(head)
    lstart, llen = (loop if loop else (0, 0))
    stype = 0x10 | (1 if loop else 0)
    sh = struct.pack("<III", len(pcm) * 2, lstart * 2 if loop else 0, (len(pcm) - lstart) * 2 if loop else 0)
    sh += struct.pack("<BbBBbB", vol, ft, stype, inst["pan"], rel, 0) + name
    return head + sh + bytes(delta)


def build_module(sc):
    speed = choose_speed(sc)
    nchan = len(sc.channels) + 1  # plus the control channel for tempo
    if nchan % 2:
        nchan += 1
    patterns, order, part_start = [], [], {}
    rendered = {}
    for name in dict.fromkeys(sc.order):
        grid, tempo = render_part(sc, sc.parts[name], speed)
        bpm = xm_tempo(sc, tempo or sc.tempo, speed)
        for row in grid:
            while len(row) < nchan:
                row.append(Cell())
        c = grid[0][len(sc.channels)]
        c.fx, c.param = 0x0F, bpm
        chunks = [grid[i:i + 256] for i in range(0, len(grid), 256)]
        rendered[name] = []
        for ch in chunks:
            rendered[name].append(len(patterns))
            patterns.append(ch)
    seconds = 0.0
    for i, name in enumerate(sc.order):
        if i == sc.loop_from:
            part_start["loop"] = len(order)
        order.extend(rendered[name])
        tempo = sc.parts[name]["tempo"] or sc.tempo
        rows = sum(len(patterns[p]) for p in rendered[name])
        seconds += rows * 60.0 / (tempo * sc.grid)
    if len(order) > 256 or len(patterns) > 256:
        raise ScoreError("too many patterns")
    ticks_per_sec = xm_tempo(sc, sc.tempo, speed) / 2.5
    out = bytearray()
    out += b"Extended Module: " + sc.title.encode()[:20].ljust(20, b"\0") + b"\x1a"
    out += b"modwrite".ljust(20, b"\0") + struct.pack("<H", 0x0104)
    out += struct.pack("<IHHHHHHHH", 276, len(order), 0 if sc.once else part_start.get("loop", 0),
                       nchan, len(patterns), len(sc.inst_order), 1, speed,
                       xm_tempo(sc, sc.tempo, speed))
    out += bytes(order).ljust(256, b"\0")
    for p in patterns:
        out += pack_pattern(p)
    for name in sc.inst_order:
        out += instrument_block(sc, sc.instruments[name], speed, ticks_per_sec)
    return bytes(out), seconds


def main(argv):
    if len(argv) == 2 and argv[0] == "--check":
        argv = argv[1:]
        check = True
    else:
        check = False
    if not check and len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    src = argv[0]
    try:
        with open(src, encoding="utf-8") as f:
            sc = parse_score(f.read())
        data, seconds = build_module(sc)
    except ScoreError as e:
        sys.stderr.write("%s: %s\n" % (src, e))
        return 1
    if check:
        print("%s: %s, %.1f s, %d bytes" % (src, sc.title, seconds, len(data)))
        return 0
    tmp = argv[1] + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    import os
    os.replace(tmp, argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
