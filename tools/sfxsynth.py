#!/usr/bin/env python3
"""Synthesise the game's sound effects from text recipes.

  sfxsynth.py --manifest sounds.txt --out DIR RECIPES.sfx...   render every sound
  sfxsynth.py --manifest sounds.txt --out DIR --only NAME RECIPES.sfx...

Writes DIR/<file> for every manifest line ("Name file.wav loop maxPlaying") and a
copy of the manifest as DIR/sounds.txt, ready for `catpack.py sounds`.  Every
name of the manifest must have a recipe and every recipe a manifest line; a
looped manifest entry needs a recipe with `loop`, and the other way round.
Output is 44.1 kHz, 16-bit PCM, mono.  A sound is re-rendered only when its
recipe (or this tool) changed: DIR/.<Name>.key holds the hash it was made from.
Same recipe -> same bytes: all noise comes from random.Random seeded by the
sound's name (and `seed`, if given).

Recipe files
------------
Sections start with `[Name]`; '#' starts a comment.  Inside a section:

  length SECONDS          total length (the silent end is trimmed; default 1)
  level DB                peak level after normalising (default -1 dBFS)
  seed N                  another random sequence for the same recipe
  loop SECONDS            seamless loop: the end is crossfaded into the start
                          over SECONDS (no fades, no trimming)
  drive K                 soft saturation tanh(K x) of the mix
  echo delay=S fb=G mix=M                     feedback echo
  reverb size=S decay=RT60 mix=M damp=D       small comb/allpass room
  hpf HZ                  high-pass of the mix (default 25 Hz, removes DC)
  shape ENV               an envelope over the whole mix (same forms as env=)

and any number of voices, one a line: `<source> key=value ...`.

Sources
  tone    wave=sine|tri|saw|square  f=F           oscillator (band-limited)
  noise   color=white|pink|brown                  noise
  modes   f=F ratios=r,.. amps=a,.. decays=s,..   decaying (inharmonic) partials
  pluck   f=F decay=0.996 bright=0.5              Karplus-Strong string
  clicks  rate=R ping=F1,F2 pdecay=S              random tiny clicks (Poisson),
                                                  each a decaying ping
  vox     f=F vowel=a~o breath=0.1 fscale=1       voice: glottal pulse (and breath
                                                  noise) through three formants;
                                                  vowels a e i o u ae er m n ee aw

Parameters of every voice
  at=S dur=S amp=A        start, length (default: to the end), linear gain
  f=F1~F2~F3              contours: points spread evenly over the voice,
                          interpolated exponentially (also rate=, vowel= linearly)
  vib=RATE,SEMITONES      vibrato (tone, vox)
  env=perc:A,TAU          attack A s, then exponential decay with time constant TAU
  env=adsr:A,D,S,R        attack, decay to level S, release over the last R s
  env=pts:t:l,t:l,...     piecewise linear (seconds from the voice start)
  trem=RATE,DEPTH         amplitude modulation
  lp=F[,Q] hp=F[,Q] bp=F[,Q]   biquad filters, F may be a contour (a sweep)
  rep=N,INTERVAL          the voice N times, INTERVAL apart; with
                          repgain=G (amp x G each time), accel=K (interval x K),
                          jitter=S (random start shift), vary=V (every frequency x
                          a random factor 1 +- V), ampvary=V (amp x 1 - V*random)
"""
import argparse
import cmath
import hashlib
import math
import os
import random
import struct
import sys
import wave

SR = 44100


class RecipeError(Exception):
    pass


# ---------------------------------------------------------------- parameters

class Params:
    def __init__(self, fields, where):
        self.where = where
        self.values = {}
        self.used = set()
        for f in fields:
            if "=" not in f:
                raise RecipeError(f"{where}: expected key=value, got '{f}'")
            k, v = f.split("=", 1)
            self.values[k] = v

    def has(self, key):
        return key in self.values

    def raw(self, key, default=None):
        self.used.add(key)
        return self.values.get(key, default)

    def num(self, key, default=None):
        v = self.raw(key)
        if v is None:
            if default is None:
                raise RecipeError(f"{self.where}: missing {key}=")
            return default
        try:
            return float(v)
        except ValueError:
            raise RecipeError(f"{self.where}: {key}= needs a number, got '{v}'")

    def nums(self, key, default=None):
        v = self.raw(key)
        if v is None:
            if default is None:
                raise RecipeError(f"{self.where}: missing {key}=")
            return list(default)
        try:
            return [float(x) for x in v.split(",")]
        except ValueError:
            raise RecipeError(f"{self.where}: {key}= needs numbers, got '{v}'")

    def contour(self, key, default=None):
        v = self.raw(key)
        if v is None:
            if default is None:
                raise RecipeError(f"{self.where}: missing {key}=")
            return [default]
        try:
            return [float(x) for x in v.split("~")]
        except ValueError:
            raise RecipeError(f"{self.where}: {key}= needs a number or a~b contour")

    def check_unused(self):
        extra = set(self.values) - self.used
        if extra:
            raise RecipeError(f"{self.where}: unknown parameter(s) {', '.join(sorted(extra))}")


def contour_values(points, n, exponential=True):
    """Per-sample values of a contour spread evenly over n samples."""
    if len(points) == 1 or n <= 1:
        return [points[0]] * n
    k = len(points) - 1
    out = [0.0] * n
    for i in range(n):
        pos = i * k / (n - 1)
        s = min(int(pos), k - 1)
        t = pos - s
        a, b = points[s], points[s + 1]
        if exponential and a > 0 and b > 0:
            out[i] = a * (b / a) ** t
        else:
            out[i] = a + (b - a) * t
    return out


# ------------------------------------------------------------------- filters

def biquad_coeffs(kind, f, q):
    f = min(max(f, 10.0), SR * 0.45)
    w = 2 * math.pi * f / SR
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:  # band-pass, 0 dB at the centre
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(sig, kind, freqs, q, block=32):
    """Filter sig; freqs is a list of per-sample cut-offs or one value."""
    out = [0.0] * len(sig)
    x1 = x2 = y1 = y2 = 0.0
    n = len(sig)
    static = len(freqs) == 1
    c = biquad_coeffs(kind, freqs[0], q)
    for start in range(0, n, block):
        if not static:
            c = biquad_coeffs(kind, freqs[start], q)
        b0, b1, b2, a1, a2 = c
        for i in range(start, min(start + block, n)):
            x = sig[i]
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
    return out


def one_pole_lp(sig, f):
    a = math.exp(-2 * math.pi * f / SR)
    y = 0.0
    out = [0.0] * len(sig)
    for i, x in enumerate(sig):
        y = (1 - a) * x + a * y
        out[i] = y
    return out


def dc_block(sig, f):
    r = math.exp(-2 * math.pi * f / SR)
    x1 = y1 = 0.0
    out = [0.0] * len(sig)
    for i, x in enumerate(sig):
        y = x - x1 + r * y1
        x1, y1 = x, y
        out[i] = y
    return out


# ------------------------------------------------------------------- sources

def polyblep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def freq_track(p, n, fmul, default=None):
    f = [v * fmul for v in contour_values(p.contour("f", default), n)]
    vib = p.nums("vib", [0, 0])
    if vib[1]:
        rate, depth = vib
        for i in range(n):
            f[i] *= 2 ** (depth / 12 * math.sin(2 * math.pi * rate * i / SR))
    return f


def src_tone(p, n, rng, fmul):
    wave_kind = p.raw("wave", "sine")
    f = freq_track(p, n, fmul)
    out = [0.0] * n
    ph = p.num("phase", 0.0)
    if wave_kind == "sine":
        for i in range(n):
            out[i] = math.sin(2 * math.pi * ph)
            ph += f[i] / SR
            ph -= int(ph)
    elif wave_kind == "tri":
        for i in range(n):
            out[i] = 4 * abs(ph - 0.5) - 1
            ph += f[i] / SR
            ph -= int(ph)
    elif wave_kind in ("saw", "square"):
        square = wave_kind == "square"
        for i in range(n):
            dt = f[i] / SR
            v = 2 * ph - 1 - polyblep(ph, dt)
            if square:
                p2 = ph + 0.5
                p2 -= int(p2)
                v = v - (2 * p2 - 1 - polyblep(p2, dt))
            out[i] = v
            ph += dt
            ph -= int(ph)
    else:
        raise RecipeError(f"{p.where}: unknown wave '{wave_kind}'")
    return out


def noise(color, n, rng):
    r = rng.random
    white = [2 * r() - 1 for _ in range(n)]
    if color == "white":
        return white
    if color == "pink":  # Paul Kellet's economy filter
        b0 = b1 = b2 = 0.0
        out = [0.0] * n
        for i, w in enumerate(white):
            b0 = 0.99765 * b0 + w * 0.0990460
            b1 = 0.96300 * b1 + w * 0.2965164
            b2 = 0.57000 * b2 + w * 1.0526913
            out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.25
        return out
    if color == "brown":
        y = 0.0
        out = [0.0] * n
        for i, w in enumerate(white):
            y = 0.995 * y + 0.1 * w
            out[i] = y
        return out
    raise RecipeError(f"unknown noise colour '{color}'")


def src_noise(p, n, rng, fmul):
    return noise(p.raw("color", "white"), n, rng)


def src_modes(p, n, rng, fmul):
    f0 = p.num("f") * fmul
    ratios = p.nums("ratios", [1])
    amps = p.nums("amps", [1] * len(ratios))
    decays = p.nums("decays", [0.5])
    if len(decays) == 1:
        decays = [decays[0] / math.sqrt(r) for r in ratios]
    if not len(ratios) == len(amps) == len(decays):
        raise RecipeError(f"{p.where}: ratios, amps and decays differ in length")
    out = [0.0] * n
    for r, a, d in zip(ratios, amps, decays):
        f = f0 * r
        if f >= SR * 0.48:
            continue
        z = a * cmath.exp(1j * 2 * math.pi * rng.random())
        w = math.exp(-1.0 / (d * SR)) * cmath.exp(1j * 2 * math.pi * f / SR)
        for i in range(min(n, int(d * SR * 9) + 1)):
            out[i] += z.imag
            z *= w
    return out


def src_pluck(p, n, rng, fmul):
    f = p.num("f") * fmul
    decay = p.num("decay", 0.996)
    bright = p.num("bright", 0.5)
    period = max(2, int(round(SR / f)))
    burst = [2 * rng.random() - 1 for _ in range(period)]
    # a darker pick: smooth the burst
    y = 0.0
    for i in range(period):
        y = bright * burst[i] + (1 - bright) * y
        burst[i] = y
    mean = sum(burst) / period
    buf = [b - mean for b in burst]
    out = [0.0] * n
    for i in range(n):
        j = i % period
        cur = buf[j]
        nxt = buf[(j + 1) % period]
        out[i] = cur
        buf[j] = decay * 0.5 * (cur + nxt)
    return out


def src_clicks(p, n, rng, fmul):
    rate = contour_values(p.contour("rate"), n, exponential=False)
    ping = p.nums("ping", [0, 0])
    pdecay = p.num("pdecay", 0.002)
    ampvary = p.num("clickvary", 0.7)
    out = [0.0] * n
    t = 0.0
    while True:
        i = int(t * SR)
        if i >= n:
            break
        r = max(rate[i], 0.01)
        t += -math.log(1.0 - rng.random()) / r
        i = int(t * SR)
        if i >= n:
            break
        a = (1 - ampvary * rng.random()) * (1 if rng.random() < 0.5 else -1)
        if ping[1] <= 0:
            out[i] += a
            continue
        f = (ping[0] + (ping[1] - ping[0]) * rng.random()) * fmul
        length = min(n - i, int(pdecay * SR * 6) + 1)
        k = math.exp(-1.0 / (pdecay * SR))
        w = 2 * math.pi * f / SR
        g = a
        for j in range(length):
            out[i + j] += g * math.sin(w * j)
            g *= k
    return out


VOWELS = {  # F1, F2, F3 in Hz and the formants' gains
    "a": (730, 1090, 2440, 1.0, 0.5, 0.25),
    "aw": (640, 920, 2400, 1.0, 0.5, 0.15),
    "ae": (660, 1720, 2410, 1.0, 0.45, 0.25),
    "e": (530, 1840, 2480, 1.0, 0.4, 0.25),
    "ee": (390, 2100, 2700, 1.0, 0.3, 0.2),
    "i": (270, 2290, 3010, 1.0, 0.25, 0.2),
    "o": (570, 840, 2410, 1.0, 0.45, 0.1),
    "u": (300, 870, 2240, 1.0, 0.3, 0.08),
    "er": (490, 1350, 1690, 1.0, 0.4, 0.2),
    "m": (250, 1100, 2300, 1.0, 0.05, 0.02),
    "n": (280, 1700, 2600, 1.0, 0.06, 0.03),
}


def src_vox(p, n, rng, fmul):
    f = freq_track(p, n, fmul)
    names = p.raw("vowel", "a").split("~")
    for v in names:
        if v not in VOWELS:
            raise RecipeError(f"{p.where}: unknown vowel '{v}'")
    breath = p.num("breath", 0.08)
    fscale = p.num("fscale", 1.0) * fmul ** 0.3
    # glottal pulse: band-limited saw, tilted down
    ph = 0.0
    src = [0.0] * n
    r = rng.random
    jit = p.num("rough", 0.0)
    wobble = 0.0
    for i in range(n):
        dt = f[i] / SR
        if jit:
            wobble = 0.999 * wobble + jit * (2 * r() - 1) * 0.004
            dt *= 1 + wobble
        src[i] = (1 - breath) * (2 * ph - 1 - polyblep(ph, dt)) + breath * 3 * (2 * r() - 1)
        ph += dt
        ph -= int(ph)
    src = one_pole_lp(src, 700)
    # formant tracks
    tracks = []
    for k in range(6):
        tracks.append(contour_values([VOWELS[v][k] for v in names], n, exponential=False))
    out = [0.0] * n
    bws = (90, 110, 170)
    for k in range(3):
        freqs = [x * fscale for x in tracks[k]]
        q = freqs[0] / (bws[k] * fscale)
        filt = biquad(src, "bp", freqs, max(q, 1.0), block=64)
        gains = tracks[k + 3]
        for i in range(n):
            out[i] += filt[i] * gains[i]
    return [x * 3.0 for x in out]


SOURCES = {
    "tone": src_tone,
    "noise": src_noise,
    "modes": src_modes,
    "pluck": src_pluck,
    "clicks": src_clicks,
    "vox": src_vox,
}


# ------------------------------------------------------------------ envelopes

def envelope(p, n):
    spec = p.raw("env", "adsr:0.003,0,1,0.005")
    kind, _, args = spec.partition(":")
    out = [1.0] * n
    try:
        if kind == "perc":
            a, tau = (float(x) for x in args.split(","))
            na = max(1, int(a * SR))
            k = math.exp(-1.0 / (tau * SR))
            g = 1.0
            for i in range(n):
                if i < na:
                    out[i] = i / na
                else:
                    out[i] = g
                    g *= k
        elif kind == "adsr":
            a, d, s, r = (float(x) for x in args.split(","))
            na, nd, nr = max(1, int(a * SR)), int(d * SR), max(1, int(r * SR))
            for i in range(n):
                if i < na:
                    v = i / na
                elif i < na + nd:
                    v = 1 - (1 - s) * (i - na) / nd
                else:
                    v = s
                left = n - i
                if left < nr:
                    v *= left / nr
                out[i] = v
        elif kind == "pts":
            pts = []
            for pair in args.split(","):
                t, l = pair.split(":")
                pts.append((float(t) * SR, float(l)))
            j = 0
            for i in range(n):
                while j + 1 < len(pts) and pts[j + 1][0] <= i:
                    j += 1
                if j + 1 < len(pts):
                    (t0, l0), (t1, l1) = pts[j], pts[j + 1]
                    out[i] = l0 + (l1 - l0) * (i - t0) / max(t1 - t0, 1) if i >= t0 else l0
                else:
                    out[i] = pts[-1][1]
        else:
            raise ValueError
    except ValueError:
        raise RecipeError(f"{p.where}: bad envelope '{spec}'")
    # never start or stop a voice with a jump
    edge = min(n // 2, int(0.0015 * SR))
    for i in range(edge):
        out[n - 1 - i] *= i / edge
    return out


# --------------------------------------------------------------------- voices

def render_voice(kind, p, rng, n, fmul):
    sig = SOURCES[kind](p, n, rng, fmul)
    for fk in ("hp", "lp", "bp", "bp2"):
        v = p.raw(fk)
        if v is None:
            continue
        parts = v.split(",")
        try:
            pts = [float(x) * fmul for x in parts[0].split("~")]
            q = float(parts[1]) if len(parts) > 1 else (0.707 if fk in ("lp", "hp") else 2.0)
        except ValueError:
            raise RecipeError(f"{p.where}: bad filter {fk}={v}")
        sig = biquad(sig, "bp" if fk == "bp2" else fk, contour_values(pts, n), q)
    env = envelope(p, n)
    trem = p.nums("trem", [0, 0])
    amp = p.num("amp", 1.0)
    if trem[1]:
        rate, depth = trem
        for i in range(n):
            m = 1 - depth * 0.5 * (1 - math.cos(2 * math.pi * rate * i / SR))
            sig[i] *= env[i] * amp * m
    else:
        for i in range(n):
            sig[i] *= env[i] * amp
    return sig


def render_line(kind, p, rng, total, mix):
    at = p.num("at", 0.0)
    dur = p.num("dur", max(total - at, 0.001))
    rep = p.nums("rep", [1, 0])
    count, interval = int(rep[0]), rep[1] if len(rep) > 1 else 0.0
    repgain = p.num("repgain", 1.0)
    accel = p.num("accel", 1.0)
    jitter = p.num("jitter", 0.0)
    vary = p.num("vary", 0.0)
    ampvary = p.num("ampvary", 0.0)
    gain = 1.0
    t = at
    for k in range(count):
        start = t + (jitter * (2 * rng.random() - 1) if jitter else 0.0)
        fmul = 1 + vary * (2 * rng.random() - 1) if vary else 1.0
        g = gain * (1 - ampvary * rng.random())
        n = int(dur * SR)
        sig = render_voice(kind, p, rng, n, fmul)
        off = int(max(start, 0) * SR)
        for i in range(min(n, len(mix) - off)):
            mix[off + i] += g * sig[i]
        gain *= repgain
        t += interval
        interval *= accel
    p.check_unused()


# --------------------------------------------------------------------- master

def reverb(sig, size, decay, mix, damp):
    combs = [1557, 1617, 1491, 1422, 1277, 1356]
    allps = [556, 441, 341]
    wet = [0.0] * len(sig)
    for d0 in combs:
        d = max(1, int(d0 * size))
        g = 10 ** (-3 * d / (decay * SR))
        buf = [0.0] * d
        j = 0
        lp = 0.0
        for i, x in enumerate(sig):
            y = buf[j]
            lp = y * (1 - damp) + lp * damp
            buf[j] = x + g * lp
            wet[i] += y
            j += 1
            if j == d:
                j = 0
    for d0 in allps:
        d = max(1, int(d0 * size))
        buf = [0.0] * d
        j = 0
        for i, x in enumerate(wet):
            b = buf[j]
            y = -x + b
            buf[j] = x + 0.5 * b
            wet[i] = y
            j += 1
            if j == d:
                j = 0
    k = mix / len(combs) * 1.5
    return [x * (1 - mix) + w * k for x, w in zip(sig, wet)]


def echo(sig, delay, fb, mix):
    d = max(1, int(delay * SR))
    out = list(sig)
    for i in range(d, len(out)):
        out[i] += fb * out[i - d]
    return [x * (1 - mix) + y * mix for x, y in zip(sig, out)]


def render_sound(name, lines, where):
    """lines: list of (line number, fields).  Returns (samples, looped)."""
    settings = {"length": 1.0, "level": -1.0, "seed": 0.0, "loop": None,
                "drive": None, "hpf": 25.0}
    effects, voices = [], []
    shape = None
    for number, fields in lines:
        w = f"{where}:{number}"
        key = fields[0]
        if key == "shape":
            if len(fields) != 2:
                raise RecipeError(f"{w}: 'shape' takes one envelope")
            shape = Params(["env=" + fields[1]], w)
        elif key in settings:
            if len(fields) != 2:
                raise RecipeError(f"{w}: '{key}' takes one number")
            try:
                settings[key] = float(fields[1])
            except ValueError:
                raise RecipeError(f"{w}: '{key}' takes one number")
        elif key in ("reverb", "echo"):
            effects.append((key, Params(fields[1:], w)))
        elif key in SOURCES:
            voices.append((key, Params(fields[1:], w)))
        else:
            raise RecipeError(f"{w}: unknown source or setting '{key}'")
    if not voices:
        raise RecipeError(f"{where}: sound '{name}' has no voices")
    length = settings["length"]
    looped = settings["loop"] is not None
    xfade = settings["loop"] or 0.0
    total = length + xfade
    n = int(round(total * SR))
    rng = random.Random(f"{name}/{int(settings['seed'])}")
    mix = [0.0] * n
    for kind, p in voices:
        render_line(kind, p, rng, total, mix)
    if shape is not None:
        mix = [x * g for x, g in zip(mix, envelope(shape, n))]
    if settings["drive"]:
        k = settings["drive"]
        peak = max(1e-9, max(abs(x) for x in mix))
        mix = [math.tanh(k * x / peak) / math.tanh(k) for x in mix]
    for kind, p in effects:
        if kind == "reverb":
            mix = reverb(mix, p.num("size", 0.5), p.num("decay", 1.0), p.num("mix", 0.25),
                         p.num("damp", 0.3))
        else:
            mix = echo(mix, p.num("delay"), p.num("fb", 0.3), p.num("mix", 0.4))
        p.check_unused()
    mix = dc_block(mix, settings["hpf"])
    if looped:
        L = int(round(length * SR))
        X = int(round(xfade * SR))
        if X <= 0 or X > L:
            raise RecipeError(f"{where}: loop crossfade must be between 0 and the length")
        for i in range(X):
            t = i / X
            a, b = math.sin(0.5 * math.pi * t), math.cos(0.5 * math.pi * t)
            mix[i] = mix[i] * a + mix[L + i] * b
        mix = mix[:L]
        mean = sum(mix) / L
        mix = [x - mean for x in mix]
    else:
        peak = max(abs(x) for x in mix)
        if peak <= 0:
            raise RecipeError(f"{where}: sound '{name}' is silent")
        floor = peak * 10 ** (-66 / 20)
        last = n - 1
        while last > 0 and abs(mix[last]) < floor:
            last -= 1
        end = min(n, last + int(0.01 * SR))
        mix = mix[:end]
        fin, fout = int(0.002 * SR), int(0.006 * SR)
        for i in range(min(fin, len(mix))):
            mix[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fin)
        for i in range(min(fout, len(mix))):
            mix[len(mix) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fout)
    peak = max(abs(x) for x in mix)
    if peak <= 0:
        raise RecipeError(f"{where}: sound '{name}' is silent")
    target = 10 ** (settings["level"] / 20)
    return [x * target / peak for x in mix], looped


def write_wav(path, samples):
    frames = bytearray()
    for x in samples:
        v = int(round(x * 32767))
        frames += struct.pack("<h", max(-32767, min(32767, v)))
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))
    os.replace(tmp, path)


# ------------------------------------------------------------------ manifests

def read_recipes(paths):
    recipes = {}
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                raw_lines = f.readlines()
        except OSError as e:
            raise RecipeError(f"{path}: cannot read recipes: {e.strerror}")
        current = None
        for number, raw in enumerate(raw_lines, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                name = line[1:-1].strip()
                if name.lower() in recipes:
                    raise RecipeError(f"{path}:{number}: second recipe for '{name}' "
                                      f"(first at {recipes[name.lower()]['where']})")
                current = {"name": name, "where": f"{path}:{number}", "path": path,
                           "lines": [], "text": ""}
                recipes[name.lower()] = current
                continue
            if current is None:
                raise RecipeError(f"{path}:{number}: a line outside any [Name] section")
            current["lines"].append((number, line.split()))
            current["text"] += line + "\n"
    return recipes


def read_manifest(path):
    entries = []
    try:
        with open(path, encoding="utf-8") as f:
            raw_lines = f.readlines()
    except OSError as e:
        raise RecipeError(f"{path}: cannot read manifest: {e.strerror}")
    for number, raw in enumerate(raw_lines, 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        fields = line.split()
        if len(fields) != 4 or not fields[1].lower().endswith(".wav"):
            raise RecipeError(f"{path}:{number}: expected 'Name file.wav loop maxPlaying'")
        entries.append((number, fields))
    return entries


def main(argv):
    ap = argparse.ArgumentParser(description="Synthesise the sound effects.")
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", action="append", default=[])
    ap.add_argument("recipes", nargs="+")
    args = ap.parse_args(argv[1:])
    try:
        recipes = read_recipes(args.recipes)
        entries = read_manifest(args.manifest)
        listed = set()
        for number, (name, _, loop, _) in entries:
            where = f"{args.manifest}:{number}"
            r = recipes.get(name.lower())
            if r is None:
                raise RecipeError(f"{where}: sound '{name}' has no recipe in "
                                  f"{', '.join(args.recipes)}")
            has_loop = any(f[0] == "loop" for _, f in r["lines"])
            if (loop == "1") != has_loop:
                raise RecipeError(f"{where}: '{name}' is {'' if loop == '1' else 'not '}looped "
                                  f"in the manifest but its recipe ({r['where']}) "
                                  f"{'has no' if loop == '1' else 'has a'} 'loop' line")
            listed.add(name.lower())
        for key, r in recipes.items():
            if key not in listed:
                raise RecipeError(f"{r['where']}: recipe '{r['name']}' is not in {args.manifest}")
        os.makedirs(args.out, exist_ok=True)
        with open(__file__, "rb") as f:
            tool_hash = hashlib.sha256(f.read()).hexdigest()
        only = {o.lower() for o in args.only}
        for number, (name, file, loop, count) in entries:
            if only and name.lower() not in only:
                continue
            r = recipes[name.lower()]
            key = hashlib.sha256((tool_hash + r["text"]).encode()).hexdigest()
            out = os.path.join(args.out, file)
            stamp = os.path.join(args.out, "." + name + ".key")
            if os.path.exists(out) and os.path.exists(stamp):
                with open(stamp) as f:
                    if f.read().strip() == key:
                        continue
            samples, _ = render_sound(r["name"], r["lines"], r["where"])
            write_wav(out, samples)
            with open(stamp, "w") as f:
                f.write(key + "\n")
            print(f"sfxsynth: {name} ({len(samples) / SR:.2f} s)")
        manifest_out = os.path.join(args.out, "sounds.txt")
        text = "".join(" ".join(fields) + "\n" for _, fields in entries)
        old = None
        if os.path.exists(manifest_out):
            with open(manifest_out) as f:
                old = f.read()
        if old != text or not only:
            with open(manifest_out, "w") as f:
                f.write(text)
    except RecipeError as e:
        print(f"sfxsynth: error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
