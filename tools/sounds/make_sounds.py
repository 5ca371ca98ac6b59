#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the 42 sound files of Le Devov Farfelume: 1.fmu .. 42.fmu.

    /usr/bin/python3 make_sounds.py OUTDIR [NUMBER ...]

1..10 are the click sounds (30-200 ms), 11..42 the background sounds
(1-5 s).  Every sound is synthesised here (plain Python, fixed seeds) or
spoken by espeak-ng's French voice; sox adds the room reverb and shapes the
voices.  Each file is written as a canonical 44-byte-header RIFF WAVE,
16-bit PCM, mono, 22050 Hz.  With NUMBER arguments only those files are made.
"""

import array
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

SR = 22050
TWO_PI = 2.0 * math.pi

# Levels.  Clicks are brief and must be heard: they go up to a -2 dBFS peak,
# the loud ones brought down to an even momentary loudness.  Background
# sounds are levelled on their gated loudness, a few dB under the clicks, and
# never peak above -4 dBFS.
CLICK_PEAK_DB = -2.0        # clicks: highest peak
CLICK_MOMENTARY = -13.0     # clicks: loudest 100 ms, K-weighted (LUFS)
BACK_PEAK_MAX_DB = -4.0     # background: highest peak
BACK_LOUDNESS = -22.0       # background: gated K-weighted loudness (LUFS)


# ---------------------------------------------------------------- basics

def ns(sec):
    return int(round(sec * SR))


def zeros(sec):
    return [0.0] * ns(sec)


def add(dst, src, at=0.0, gain=1.0):
    """Mixes src into dst starting at time `at` (seconds), growing dst."""
    i0 = ns(at)
    end = i0 + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[i0 + i] += gain * v
    return dst


def gain(x, g):
    return [v * g for v in x]


def mul(a, b):
    return [u * v for u, v in zip(a, b)]


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def as_list(v, n):
    return v if isinstance(v, list) else [float(v)] * n


def curve(points, n=None, kind="lin"):
    """Piecewise curve through [(t, value), ...].  kind "lin", "exp" (for
    frequencies) or "cos" (smooth, for envelopes).  Holds the last value."""
    total = ns(points[-1][0]) if n is None else n
    out = [float(points[-1][1])] * total
    if ns(points[0][0]) > 0:
        for i in range(min(ns(points[0][0]), total)):
            out[i] = float(points[0][1])
    for k in range(len(points) - 1):
        t0, v0 = points[k]
        t1, v1 = points[k + 1]
        i0, i1 = ns(t0), ns(t1)
        span = max(1, i1 - i0)
        for i in range(i0, min(i1, total)):
            f = (i - i0) / span
            if kind == "exp":
                out[i] = v0 * (v1 / v0) ** f
            elif kind == "cos":
                out[i] = v0 + (v1 - v0) * (1.0 - math.cos(math.pi * f)) * 0.5
            else:
                out[i] = v0 + (v1 - v0) * f
    return out


def decay_env(n, tau, attack=0.002):
    """Fast attack then exponential decay with time constant tau (s)."""
    na = max(1, ns(attack))
    k = math.exp(-1.0 / (tau * SR))
    out = [0.0] * n
    a = 1.0
    for i in range(n):
        if i < na:
            out[i] = math.sin(0.5 * math.pi * i / na)
        else:
            a *= k
            out[i] = a
    return out


def hz(note):
    """'C5', 'F#3', 'Bb4' or a MIDI number -> frequency."""
    if isinstance(note, (int, float)):
        return 440.0 * 2 ** ((note - 69) / 12.0)
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semi = names[note[0]]
    rest = note[1:]
    while rest and rest[0] in "#b":
        semi += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return hz(12 * (int(rest) + 1) + semi)


# ----------------------------------------------------------- oscillators

def osc(freq, n, shape="sine", width=0.5, phase=0.0):
    """Oscillator with a constant or per-sample frequency.  Saw and pulse
    are band-limited (polyBLEP) so that they stay clean at 22050 Hz."""
    f = as_list(freq, n)
    out = [0.0] * n
    p = phase % 1.0
    sin = math.sin

    def blep(t, dt):
        if t < dt:
            t /= dt
            return t + t - t * t - 1.0
        if t > 1.0 - dt:
            t = (t - 1.0) / dt
            return t * t + t + t + 1.0
        return 0.0

    for i in range(n):
        dt = f[i] / SR
        if shape == "sine":
            out[i] = sin(TWO_PI * p)
        elif shape == "tri":
            out[i] = 4.0 * abs(p - 0.5) - 1.0
        elif shape == "saw":
            out[i] = 2.0 * p - 1.0 - blep(p, dt)
        elif shape == "pulse":
            q = (p + 1.0 - width) % 1.0
            out[i] = (2.0 * p - 1.0 - blep(p, dt)) - (2.0 * q - 1.0 - blep(q, dt))
        p += dt
        if p >= 1.0:
            p -= 1.0
    return out


def harmonics(freq, n, amps, phase=0.0):
    """Sum of sine harmonics amps[k] * sin(2 pi (k+1) phase)."""
    f = as_list(freq, n)
    out = [0.0] * n
    p = phase
    sin = math.sin
    for i in range(n):
        s = 0.0
        for k, a in enumerate(amps):
            s += a * sin(TWO_PI * (k + 1) * p)
        out[i] = s
        p += f[i] / SR
        if p >= 1.0:
            p -= 1.0
    return out


def noise(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


def modes(partials, n, attack=0.0008, release=0.004):
    """Sum of exponentially decaying sines: [(freq, amp, tau), ...].
    Each starts at phase zero; a short rise and a short fall at the end of
    the buffer keep both ends free of clicks."""
    out = [0.0] * n
    for f, a, tau in partials:
        if f >= SR / 2 * 0.95:
            continue
        rot = complex(math.cos(TWO_PI * f / SR), math.sin(TWO_PI * f / SR))
        rot *= math.exp(-1.0 / (tau * SR))
        z = complex(a, 0.0)
        stop = a * 1e-5
        for i in range(n):
            out[i] += z.imag
            z *= rot
            if abs(z.real) + abs(z.imag) < stop:
                break
    return edges(out, attack, release)


def edges(x, attack, release):
    """Raised-sine rise over `attack` and fall over `release` seconds."""
    n = len(x)
    na, nr = ns(attack), ns(release)
    for i in range(min(na, n)):
        x[i] *= math.sin(0.5 * math.pi * i / na) ** 2
    for i in range(min(nr, n)):
        x[n - 1 - i] *= math.sin(0.5 * math.pi * i / nr) ** 2
    return x


def cut(x, dur, release=0.06):
    """Keeps the first `dur` seconds, fading out over `release`."""
    return edges(x[:ns(dur)], 0.0, release)


# --------------------------------------------------------------- filters

def svf(x, fc, q=0.707, mode="lp"):
    """State-variable filter (trapezoidal), cutoff constant or per sample.
    Modes: lp, hp, bp (unity gain at fc), notch."""
    n = len(x)
    fcs = fc if isinstance(fc, list) else None
    k = 1.0 / q
    out = [0.0] * n
    ic1 = ic2 = 0.0
    lim = SR * 0.45

    def coefs(f):
        g = math.tan(math.pi * min(max(f, 10.0), lim) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        return a1, g * a1, g * g * a1

    a1, a2, a3 = coefs(fc if fcs is None else fcs[0])
    for i in range(n):
        if fcs is not None and (i & 7) == 0:
            a1, a2, a3 = coefs(fcs[i])
        v0 = x[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out[i] = v2
        elif mode == "bp":
            out[i] = k * v1
        elif mode == "hp":
            out[i] = v0 - k * v1 - v2
        else:
            out[i] = v0 - k * v1
    return out


def lowpass(x, fc, q=0.707):
    return svf(x, fc, q, "lp")


def highpass(x, fc, q=0.707):
    return svf(x, fc, q, "hp")


def bandpass(x, fc, q=1.0):
    return svf(x, fc, q, "bp")


def biquad(x, b, a):
    b0, b1, b2 = b
    _, a1, a2 = a
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def rbj(kind, f, q, db=0.0):
    """Audio-EQ-cookbook coefficients, normalised so that a0 = 1."""
    w = TWO_PI * f / SR
    cw, sw = math.cos(w), math.sin(w)
    al = sw / (2.0 * q)
    A = 10 ** (db / 40.0)
    if kind == "highshelf":
        sa = 2.0 * math.sqrt(A) * al
        b = [A * ((A + 1) + (A - 1) * cw + sa), -2 * A * ((A - 1) + (A + 1) * cw),
             A * ((A + 1) + (A - 1) * cw - sa)]
        a = [(A + 1) - (A - 1) * cw + sa, 2 * ((A - 1) - (A + 1) * cw),
             (A + 1) - (A - 1) * cw - sa]
    elif kind == "highpass":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        a = [1 + al, -2 * cw, 1 - al]
    else:
        raise ValueError(kind)
    return [v / a[0] for v in b], [1.0] + [v / a[0] for v in a[1:]]


def formants(src, bank):
    """Parallel band-pass bank: [(freq or curve, q, gain), ...]."""
    out = [0.0] * len(src)
    for f, q, g in bank:
        y = bandpass(src, f, q)
        for i, v in enumerate(y):
            out[i] += g * v
    return out


def soft(x, drive=1.0):
    t = math.tanh
    return [t(drive * v) for v in x]


# ------------------------------------------------------------------ sox

def _raw_args():
    return ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(SR), "-c", "1"]


def _from_raw(data):
    out = array.array("f")
    out.frombytes(data)
    return list(out)


def sox_fx(x, effects):
    """Runs x through sox effects (reverb, echo, pitch ...).  The level is
    kept well below full scale through sox and restored afterwards."""
    p = peak(x) or 1.0
    data = array.array("f", [v * 0.25 / p for v in x]).tobytes()
    cmd = ["sox", "-R", "-D", "-V1"] + _raw_args() + ["-"] + _raw_args() + ["-"] + effects
    res = subprocess.run(cmd, input=data, stdout=subprocess.PIPE, check=True)
    return [v * p / 0.25 for v in _from_raw(res.stdout)]


def reverb(x, amount=30, room=40, tail=0.6):
    """sox reverb (reverberance %, room scale %), with `tail` s added for it."""
    return sox_fx(x, ["pad", "0", str(tail), "reverb", str(amount), "50", str(room)])


def speak(text, voice="fr", pitch=50, speed=150, ssml=False, effects=()):
    """French words from espeak-ng, read back as floats through sox."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "voice.wav")
        cmd = ["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", wav]
        if ssml:
            cmd.append("-m")
        subprocess.run(cmd + [text], check=True)
        cmd = ["sox", "-R", "-D", "-V1", wav] + _raw_args() + ["-"] + list(effects)
        res = subprocess.run(cmd, stdout=subprocess.PIPE, check=True)
    return _from_raw(res.stdout)


VOICE_FX = ["highpass", "90", "treble", "-4", "3500", "lowpass", "5500"]


def phrase(voice, parts, room=15):
    """Words said one after another: [(text, pitch, speed, gap, cents), ...]
    where gap is the silence before the part and cents a sox pitch shift."""
    x = []
    for text, pitch, speed, gap, cents in parts:
        fx = VOICE_FX + (["pitch", str(cents)] if cents else [])
        y = trim(speak(text, voice, pitch, speed, False, fx), -40)
        add(x, y, (len(x) / SR + gap) if x else 0.0)
    return reverb(x, room, 20, 0.3)


def trim(x, db=-50.0, keep=0.005):
    """Cuts leading and trailing near-silence (relative to the peak)."""
    th = peak(x) * 10 ** (db / 20.0)
    first = next((i for i, v in enumerate(x) if abs(v) > th), 0)
    last = next((i for i in range(len(x) - 1, -1, -1) if abs(x[i]) > th), len(x) - 1)
    k = ns(keep)
    return x[max(0, first - k): min(len(x), last + k + 1)]


# ------------------------------------------------------------ instruments

def wood(f, n, bright=1.0, tau=0.02):
    """A small wooden block struck with a hard stick."""
    return modes([(f, 1.0, tau), (f * 2.43, 0.45 * bright, tau * 0.55),
                  (f * 3.91, 0.2 * bright, tau * 0.35), (f * 5.6, 0.08 * bright, tau * 0.2)], n)


def mallet(n, rng, fc=2500.0, tau=0.0012):
    """The contact noise of a stick or a mallet."""
    return lowpass(mul(noise(n, rng), decay_env(n, tau, 0.0003)), fc)


def tine(f, dur, ring=1.2):
    """A music-box tine."""
    return modes([(f, 1.0, ring), (f * 2.0, 0.10, ring * 0.3),
                  (f * 5.93, 0.07, 0.06), (f * 9.1, 0.02, 0.02)], ns(dur), 0.0015, 0.05)


def string_pluck(f, dur, tau=0.8, pos=0.2, tilt=0.9, partials=8):
    """A plucked string made of its harmonic modes (harp, pizzicato)."""
    plist = []
    for k in range(1, partials + 1):
        a = abs(math.sin(math.pi * k * pos)) / (k ** tilt)
        plist.append((f * k, a, tau / (1.0 + 0.45 * (k - 1))))
    return modes(plist, ns(dur), 0.0015, 0.04)


def bar(f, dur, ring=0.35, ratio2=3.0, ratio3=6.1):
    """A xylophone / marimba bar."""
    return modes([(f, 1.0, ring), (f * ratio2, 0.22, ring * 0.25),
                  (f * ratio3, 0.06, ring * 0.08)], ns(dur), 0.001, 0.03)


def brass(notes, rng, vib=0.008, bright=2.6, tail=0.08):
    """A soft trumpet line: [(start, dur, note), ...] -> signal."""
    out = []
    for start, dur, note in notes:
        f0 = hz(note)
        n = ns(dur + tail)
        fcur = curve([(0, f0 * 0.97), (0.03, f0), (dur + tail, f0)], n, "exp")
        t_v = [i / SR for i in range(n)]
        depth = [vib * min(1.0, max(0.0, (t - 0.12) / 0.2)) for t in t_v]
        fcur = [fc * (1.0 + d * math.sin(TWO_PI * 5.5 * t)) for fc, d, t in zip(fcur, depth, t_v)]
        src = osc(fcur, n, "saw")
        env = curve([(0, 0.0), (0.025, 1.0), (0.08, 0.8), (dur, 0.72), (dur + tail, 0.0)], n, "cos")
        cut = [f0 * (1.2 + bright * e) + 300.0 for e in env]
        tone = lowpass(src, cut, 0.9)
        add(out, mul(tone, env), start)
    return lowpass(out, 3800.0)


def voice(f0, amp, bank, breath=None, rng=None, tilt=1800.0, shape="saw"):
    """A little synthetic voice: glottal buzz (and breath) through formants."""
    n = len(f0)
    src = lowpass(osc(f0, n, shape, 0.35), tilt, 0.6)
    src = mul(src, amp)
    if breath is not None:
        src = [s + b * w for s, b, w in zip(src, breath, noise(n, rng))]
    return formants(src, bank)


def vibrato(f, rate, depth, delay=0.0):
    out = []
    for i, v in enumerate(f):
        t = i / SR
        d = depth * min(1.0, max(0.0, (t - delay) / 0.15)) if delay else depth
        out.append(v * (1.0 + d * math.sin(TWO_PI * rate * t)))
    return out


def bubble(f0, tau, rise=1.6, n=None):
    """One water bubble: a sine whose pitch rises while it dies away."""
    n = n or ns(tau * 6)
    f = [f0 * (1.0 + (rise - 1.0) * min(1.0, i / (tau * 4 * SR))) for i in range(n)]
    return mul(osc(f, n), decay_env(n, tau, 0.0015))


# ------------------------------------------------------------- the clicks
# One family: small struck and popped things, pitched on the notes of a
# C-major pentatonic scale so that the cycle 1..10 sounds like a tune.

def c01_wood_tock(rng):
    """Wooden tock, a small block struck with a stick."""
    n = ns(0.085)
    x = wood(hz("A5") * 0.75, n, 0.9, 0.024)
    add(x, mallet(ns(0.01), rng, 3000), 0, 0.25)
    return x


def c02_soft_pop(rng):
    """Soft pop, like a tiny cork."""
    n = ns(0.06)
    f = curve([(0, 950), (0.03, 330), (0.06, 300)], n, "exp")
    x = mul(osc(f, n), decay_env(n, 0.014, 0.001))
    add(x, lowpass(mul(noise(ns(0.006), rng), decay_env(ns(0.006), 0.0015, 0.0003)), 1800), 0, 0.15)
    return x


def c03_little_bell(rng):
    """Little bell ding (G5)."""
    f = hz("G5")
    n = ns(0.18)
    x = modes([(f, 1.0, 0.075), (f * 2.0, 0.3, 0.045), (f * 3.0, 0.12, 0.03),
               (f * 4.16, 0.06, 0.02)], n)
    add(x, mallet(ns(0.006), rng, 4000, 0.0006), 0, 0.08)
    return x


def c04_tick(rng):
    """Light tick of a small wooden toy."""
    n = ns(0.06)
    burst = bandpass(mul(noise(n, rng), decay_env(n, 0.0016, 0.0002)), 2300, 1.6)
    x = modes([(hz("E6") * 1.5, 0.6, 0.01), (hz("A5") * 1.5, 0.8, 0.018),
               (hz("E6") * 2.4, 0.15, 0.004)], n)
    return add(x, burst, 0, 0.6)


def c05_marimba(rng):
    """Marimba note (C5), soft mallet."""
    f = hz("C5")
    n = ns(0.15)
    x = bar(f, 0.15, 0.065, 3.93, 9.2)
    add(x, mallet(ns(0.006), rng, 1500, 0.001), 0, 0.12)
    return x


def c06_blip_up(rng):
    """Round blip gliding up."""
    n = ns(0.075)
    f = curve([(0, 390), (0.035, 780), (0.075, 800)], n, "exp")
    x = mul(harmonics(f, n, [1.0, 0.12]), decay_env(n, 0.02, 0.002))
    return x


def c07_tic_toc(rng):
    """Tic-toc, two wooden clacks."""
    x = wood(hz("C6") * 0.92, ns(0.05), 0.8, 0.012)
    add(x, wood(hz("G5") * 0.9, ns(0.06), 0.8, 0.016), 0.055, 0.85)
    add(x, mallet(ns(0.005), rng, 3500), 0, 0.15)
    add(x, mallet(ns(0.005), rng, 3000), 0.055, 0.12)
    return x


def c08_glass_tink(rng):
    """Glass tink (E6)."""
    f = hz("E6")
    n = ns(0.14)
    return modes([(f, 1.0, 0.05), (f * 2.32, 0.18, 0.025), (f * 4.25, 0.05, 0.012)], n)


def c09_drop(rng):
    """Water drop, 'plip'."""
    n = ns(0.07)
    f = curve([(0, 650), (0.022, 1400), (0.07, 1500)], n, "exp")
    return mul(osc(f, n), decay_env(n, 0.016, 0.001))


def c10_kalimba(rng):
    """Kalimba pluck (D5)."""
    f = hz("D5")
    n = ns(0.19)
    x = modes([(f, 1.0, 0.09), (f * 6.1, 0.12, 0.015), (f * 2.0, 0.05, 0.04)], n)
    add(x, lowpass(mul(noise(ns(0.008), rng), decay_env(ns(0.008), 0.002, 0.0005)), 900), 0, 0.2)
    return x


# -------------------------------------------------------- the background

def b_music_box(rng):
    """Wind-up music box: a little tune that runs down at the end."""
    tune = [("C6", 1), ("G5", 1), ("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1),
            ("E5", 2), ("F5", 1), ("D5", 1), ("B4", 1), ("C5", 3)]
    bass = {0: "C4", 3: "E4", 6: "G3", 9: "G3", 10: "C4"}
    x = []
    t = 0.0
    for k, (note, beats) in enumerate(tune):
        add(x, tine(hz(note), 1.6), t, 0.8)
        add(x, mallet(ns(0.004), rng, 3000, 0.0004), t, 0.02)
        if k in bass:
            add(x, tine(hz(bass[k]), 1.6, 0.9), t + 0.004, 0.35)
        t += 0.2 * beats * (1.0 + 0.05 * max(0, k - 6) ** 1.5)
    return reverb(cut(x, t + 0.5, 0.3), 25, 30, 0.5)


def b_oh_la_la(rng):
    """Spoken: « Oh là là ! » (playful female voice)."""
    return phrase("fr+f2", [("Oh", 55, 120, 0, 0), ("là", 88, 130, 0.04, 0),
                            ("là !", 62, 95, 0.04, 0)])


def b_boing(rng):
    """Rubber boing: 'bwoiiing'."""
    n = ns(1.5)
    t = [i / SR for i in range(n)]
    base = curve([(0, 105), (0.12, 195), (1.5, 210)], n, "exp")
    f = [b * (1.0 + 0.14 * math.exp(-tt / 0.45) * math.sin(TWO_PI * 9.0 * tt)) for b, tt in zip(base, t)]
    src = osc(f, n, "saw")
    cut = [ff * 4.0 for ff in f]
    y = svf(src, cut, 4.0, "lp")
    env = [min(1.0, tt / 0.01) * math.exp(-tt / 0.6) for tt in t]
    return lowpass(mul(y, env), 2200)


def b_slide_whistle(rng):
    """Slide whistle, up, down, up and down."""
    n = ns(2.3)
    f = curve([(0, 470), (0.6, 1080), (1.0, 560), (1.25, 900), (1.9, 430), (2.3, 420)], n, "cos")
    f = vibrato(f, 5.0, 0.006)
    tone = harmonics(f, n, [1.0, 0.07, 0.025])
    breath = bandpass(noise(n, rng), f, 3.0)
    hiss = lowpass(noise(n, rng), 2500)
    x = [a + 0.12 * b + 0.015 * c for a, b, c in zip(tone, breath, hiss)]
    env = curve([(0, 0), (0.06, 1.0), (2.1, 0.9), (2.3, 0)], n, "cos")
    return mul(x, env)


def b_hi_hi_hi(rng):
    """Spoken giggle: « Hi hi hi ! hi hi »."""
    x = []
    for k, (p, at) in enumerate([(88, 0.0), (80, 0.2), (72, 0.4), (64, 0.62)]):
        syl = speak("[[h'i]]", "fr+f4", p, 210, False, VOICE_FX)
        add(x, trim(syl, -40), at, 1.0 - 0.08 * k)
    y = speak("[[h'i h'i]]", "fr+f4", 58, 170, False, VOICE_FX)
    add(x, trim(y, -40), 0.9, 0.75)
    return reverb(x, 15, 20, 0.3)


def b_cuckoo(rng):
    """Cuckoo clock: tick-tock, the door, 'cou-cou' twice, door shuts."""
    x = []
    for at, f in [(0.0, 1200), (0.35, 950)]:           # tick, tock
        add(x, wood(f, ns(0.05), 0.7, 0.012), at, 0.5)
    add(x, wood(420, ns(0.08), 0.6, 0.03), 0.72, 0.55)  # the little door
    for at in (0.9, 1.75):
        for off, note, dur in [(0.0, "E5", 0.24), (0.3, "C5", 0.34)]:
            n = ns(dur)
            f0 = hz(note)
            f = curve([(0, f0 * 1.03), (0.04, f0), (dur, f0 * 0.99)], n, "exp")
            tone = harmonics(f, n, [1.0, 0.22, 0.05])
            breath = bandpass(noise(n, rng), f0 * 2, 2.0)
            env = curve([(0, 0), (0.02, 1.0), (dur - 0.07, 0.85), (dur, 0)], n, "cos")
            add(x, mul([a + 0.06 * b for a, b in zip(tone, breath)], env), at + off, 0.8)
    add(x, wood(400, ns(0.08), 0.6, 0.03), 2.45, 0.5)   # door shuts
    return reverb(x, 20, 30, 0.3)


def b_bubbles(rng):
    """Bubbles rising in water, then a big 'bloop'."""
    x = zeros(2.5)
    times = sorted(rng.uniform(0.0, 2.1) for _ in range(15))
    for t in times:
        f0 = rng.uniform(380, 1050)
        tau = 0.012 + 0.025 * (1050 - f0) / 670
        add(x, bubble(f0, tau, rng.uniform(1.3, 1.8)), t, rng.uniform(0.35, 0.8))
    add(x, bubble(260, 0.05, 1.5), 2.2, 1.0)              # the big last one
    return reverb(lowpass(x, 3000), 20, 20, 0.2)


def b_quelle_betise(rng):
    """Spoken: « Quelle bêtise ! » (male voice)."""
    ssml = ('<speak><prosody range="x-high" rate="80%">Quelle <prosody pitch="+30%">bê</prosody>'
            'tise !</prosody></speak>')
    x = speak(ssml, "fr+m3", 45, 130, True, VOICE_FX)
    return reverb(x, 15, 20, 0.3)


def b_kazoo(rng):
    """Kazoo playing a little tune."""
    tune = [("G4", 1), ("G4", 1), ("E4", 1), ("G4", 1), ("A4", 1.5), ("G4", 0.5), ("E4", 2),
            ("D4", 1), ("E4", 1), ("G4", 1), ("C5", 3)]
    beat = 0.16
    starts, t = [], 0.0
    for note, b in tune:
        starts.append((t, b * beat, hz(note)))
        t += b * beat
    n = ns(t + 0.1)
    f = [0.0] * n
    amp = [0.0] * n
    for k, (st, d, f0) in enumerate(starts):
        i0, i1 = ns(st), ns(st + d)
        prev = starts[k - 1][2] if k else f0 * 0.95
        for i in range(i0, min(i1, n)):
            tt = (i - i0) / SR
            glide = min(1.0, tt / 0.03)
            f[i] = prev * (f0 / prev) ** glide
            a = min(1.0, tt / 0.02) * min(1.0, (st + d - i / SR) / 0.035)
            amp[i] = max(0.15, a)
    f = vibrato([v or hz("C5") for v in f], 6.0, 0.012, 0.2)
    env = curve([(0, 0), (0.02, 1), (t - 0.1, 1), (t + 0.1, 0)], n, "cos")
    amp = mul(amp, env)
    src = mul(osc(f, n, "saw"), amp)
    y = formants(src, [(480, 4.0, 1.0), (1300, 5.0, 0.7), (2600, 6.0, 0.25)])
    y = soft(gain(y, 2.5 / (peak(y) or 1.0)), 1.0)
    return lowpass(lowpass(mul(y, amp), 2800), 3500)


def b_spring(rng):
    """Metal spring let go: 'sproiiing'."""
    n = ns(1.6)
    t = [i / SR for i in range(n)]
    wob = [0.22 * math.exp(-tt / 0.5) * math.sin(TWO_PI * (20.0 - 5.0 * tt) * tt) for tt in t]
    f1 = [330.0 * (1.0 + w) * (1.0 + 0.12 * math.exp(-tt / 0.06)) for w, tt in zip(wob, t)]
    a = osc(f1, n)
    b = osc([v * 2.76 for v in f1], n)
    env = [min(1.0, tt / 0.004) * math.exp(-tt / 0.5) for tt in t]
    env2 = [min(1.0, tt / 0.004) * math.exp(-tt / 0.18) for tt in t]
    x = [p * e + 0.35 * q * e2 for p, q, e, e2 in zip(a, b, env, env2)]
    add(x, mallet(ns(0.01), rng, 2500, 0.002), 0, 0.2)
    return x


def b_yawning_cat(rng):
    """Yawning cat: 'miaaaouh' ending in a breathy yawn."""
    n = ns(2.7)
    f0 = curve([(0, 430), (0.18, 640), (0.5, 610), (1.2, 450), (1.9, 290), (2.35, 230)], n, "exp")
    f0 = vibrato(f0, 5.5, 0.01, 0.3)
    amp = curve([(0, 0), (0.08, 0.7), (0.4, 1.0), (1.5, 0.85), (2.05, 0.3), (2.35, 0.0)], n, "cos")
    breath = curve([(0, 0.02), (1.0, 0.05), (1.9, 0.5), (2.3, 0.45), (2.65, 0.0)], n, "cos")
    F1 = curve([(0, 280), (0.16, 330), (0.45, 820), (1.2, 760), (1.8, 470), (2.4, 360)], n, "exp")
    F2 = curve([(0, 2000), (0.16, 1900), (0.45, 1350), (1.2, 1150), (1.8, 900), (2.4, 800)], n, "exp")
    x = voice(f0, amp, [(F1, 4.0, 1.0), (F2, 6.0, 0.45), (2700, 8.0, 0.12)], breath, rng, 1500)
    return reverb(lowpass(x, 3500), 12, 20, 0.3)


def b_sacrebleu(rng):
    """Spoken: « Sacrebleu ! » (low male voice)."""
    ssml = ('<speak><prosody range="x-high" rate="75%"><emphasis>Sacre</emphasis>'
            '<prosody pitch="+40%">bleu !</prosody></prosody></speak>')
    x = speak(ssml, "fr+m7", 35, 130, True, VOICE_FX)
    return reverb(x, 20, 30, 0.3)


def b_drum_roll(rng):
    """Tiny snare drum roll, then a bass hit and a soft cymbal."""
    x = []
    t, k = 0.0, 0
    while t < 1.55:
        level = 0.25 + 0.55 * (t / 1.55) ** 1.5
        hand = 1.0 if k % 2 == 0 else 0.85
        n = ns(0.05)
        hit = bandpass(mul(noise(n, rng), decay_env(n, 0.008, 0.0005)), 1700, 0.8)
        add(hit, modes([(190, 0.6, 0.02), (330, 0.25, 0.012)], n))
        add(x, hit, t, level * hand)
        t += 0.052 + rng.uniform(-0.004, 0.004)
        k += 1
    t0 = 1.62
    n = ns(0.08)
    add(x, bandpass(mul(noise(n, rng), decay_env(n, 0.012, 0.0005)), 1600, 0.8), t0, 0.7)
    add(x, mul(osc(curve([(0, 110), (0.06, 62), (0.4, 58)], ns(0.4), "exp"), ns(0.4)),
               decay_env(ns(0.4), 0.12, 0.002)), t0, 0.6)
    n = ns(1.5)
    cym = lowpass(highpass(noise(n, rng), 2800), 6500)
    add(cym, modes([(3130, 0.3, 0.5), (4120, 0.25, 0.4), (5330, 0.15, 0.3), (2460, 0.2, 0.6)], n))
    add(x, mul(cym, decay_env(n, 0.33, 0.003)), t0 + 0.005, 0.25)
    return reverb(lowpass(lowpass(x, 6500), 7000), 15, 30, 0.2)


def b_harp(rng):
    """Harp glissando up a pentatonic scale."""
    notes = ["C4", "D4", "E4", "G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6"]
    x = []
    for k, note in enumerate(notes):
        add(x, string_pluck(hz(note), 2.0, 1.1, 0.18, 1.0, 6), 0.06 * k, 0.55 + 0.03 * k)
    return reverb(cut(x, 2.4, 0.4), 35, 40, 0.4)


def b_oups(rng):
    """Spoken: « Oups ! Pardon ! »."""
    return phrase("fr+f3", [("Oups !", 80, 150, 0, 0), ("Pardon !", 62, 170, 0.15, 0)], 12)


def b_squeaky_door(rng):
    """Squeaky door: creak, squeak, creak, then it bumps shut."""
    n = ns(2.5)
    rate = curve([(0, 12), (0.25, 30), (0.55, 260), (0.85, 380), (1.2, 300), (1.45, 420),
                  (1.7, 200), (1.9, 40), (2.05, 15), (2.5, 15)], n, "exp")
    amp = curve([(0, 0.2), (0.3, 0.6), (0.7, 1.0), (1.6, 1.0), (1.95, 0.5), (2.05, 0.0)], n, "cos")
    pulses = [0.0] * n
    p = 0.0
    for i in range(n):
        p += rate[i] * (1.0 + rng.uniform(-0.15, 0.15)) / SR
        if p >= 1.0:
            p -= 1.0
            pulses[i] = amp[i] * rng.uniform(0.7, 1.0)
    y = formants(pulses, [(620, 9.0, 1.0), (1180, 11.0, 0.7), (2150, 12.0, 0.3), (310, 6.0, 0.6)])
    add(y, modes([(95, 1.0, 0.09), (180, 0.5, 0.05)], ns(0.4)), 2.12, 0.035)
    add(y, wood(330, ns(0.1), 0.5, 0.03), 2.12, 0.015)
    return reverb(lowpass(y, 3000), 15, 30, 0.3)


def b_xylophone_tumble(rng):
    """Xylophone tumbling down the stairs, lands with a wooden bump."""
    scale = ["C6", "B5", "A5", "G5", "F5", "E5", "D5", "C5", "B4", "A4", "G4", "F4", "E4", "D4", "C4"]
    x = []
    t = 0.0
    for k, note in enumerate(scale):
        add(x, bar(hz(note), 0.6, 0.3), t, 0.7)
        add(x, mallet(ns(0.004), rng, 3500, 0.0005), t, 0.12)
        t += 0.07 * (1.0 + 0.45 * rng.random()) + (0.06 if k in (4, 9) else 0.0)
    add(x, wood(260, ns(0.15), 0.5, 0.04), t + 0.05, 0.6)        # lands on the floor
    add(x, wood(300, ns(0.12), 0.5, 0.03), t + 0.23, 0.25)       # and bounces once
    return reverb(x, 15, 20, 0.3)


def b_youpi(rng):
    """Spoken: « Youpi ! Youpi ! » (the second one higher)."""
    return phrase("fr+f5", [("Youpi !", 78, 160, 0, 0), ("Youpi !", 90, 175, 0.12, 300)])


def b_frog(rng):
    """Two frog croaks, a small frog answers, then 'plop' into the pond."""
    x = []

    def croak(dur, f0, rough):
        n = ns(dur)
        f = curve([(0, f0 * 0.9), (dur * 0.3, f0), (dur, f0 * 0.85)], n, "exp")
        t = [i / SR for i in range(n)]
        am = [0.5 + 0.5 * math.sin(TWO_PI * rough * tt) for tt in t]
        env = curve([(0, 0), (0.02, 1), (dur - 0.04, 0.9), (dur, 0)], n, "cos")
        src = mul(mul(osc(f, n, "pulse", 0.2), am), env)
        return formants(src, [(420, 3.0, 1.0), (1100, 5.0, 0.4)])

    add(x, croak(0.26, 92, 23), 0.0)
    add(x, croak(0.32, 88, 21), 0.45)
    add(x, croak(0.18, 150, 30), 1.05, 0.6)      # a small frog answers
    plop = bubble(230, 0.045, 1.6)
    add(plop, lowpass(mul(noise(ns(0.12), rng), decay_env(ns(0.12), 0.03, 0.002)), 1400), 0, 0.25)
    add(x, plop, 1.6, 0.4)
    return reverb(lowpass(x, 3000), 20, 30, 0.3)


def b_sad_trombone(rng):
    """Sad trombone: 'wah wah wah waaah'."""
    notes = [("D4", 0.0, 0.42), ("C#4", 0.48, 0.42), ("C4", 0.96, 0.42), ("B3", 1.44, 1.3)]
    x = []
    for k, (note, at, dur) in enumerate(notes):
        f0 = hz(note)
        n = ns(dur + 0.08)
        f = curve([(0, f0 * 0.96), (0.05, f0), (dur, f0 * (0.97 if k == 3 else 1.0))], n, "exp")
        if k == 3:
            f = vibrato(f, 6.5, 0.025, 0.25)
        env = curve([(0, 0), (0.04, 1), (dur - 0.1, 0.8), (dur + 0.08, 0)], n, "cos")
        wah = curve([(0, 350), (0.12, 1500), (dur * 0.7, 1000), (dur, 500)], n, "exp")
        if k == 3:
            wah = [w * (1.0 + 0.25 * math.sin(TWO_PI * 3.2 * i / SR)) for i, w in enumerate(wah)]
        y = svf(osc(f, n, "saw"), wah, 2.5, "lp")
        add(x, mul(y, env), at)
    return reverb(lowpass(x, 3000), 20, 30, 0.3)


def b_mais_non(rng):
    """Spoken: « Mais non ! Mais non, voyons ! »."""
    return phrase("fr+m2", [("Mais non !", 50, 150, 0, 0), ("Mais non, voyons !", 62, 140, 0.18, 0)])


def b_pizzicato(rng):
    """Pizzicato tiptoe steps, then a surprised 'plink'."""
    steps = [("C3", 0.0), ("G2", 0.26), ("C3", 0.52), ("G2", 0.78),
             ("Eb3", 1.04), ("D3", 1.30), ("C3", 1.56)]
    x = []
    for note, at in steps:
        add(x, string_pluck(hz(note), 0.3, 0.14, 0.3, 1.1, 8), at, 1.0)
    add(x, string_pluck(hz("C5"), 0.5, 0.2, 0.25, 1.3, 5), 2.05, 0.6)   # ... plink!
    body = bandpass(x, 260, 1.5)
    x = [a + 0.6 * b for a, b in zip(x, body)]
    return reverb(lowpass(x, 2500), 18, 30, 0.3)


def b_cork_pop(rng):
    """A cork pops, lemonade glugs into a glass and fizzes."""
    x = zeros(2.3)
    n = ns(0.12)
    pop = mul(osc(curve([(0, 720), (0.025, 190), (0.12, 170)], n, "exp"), n), decay_env(n, 0.03, 0.001))
    add(pop, lowpass(mul(noise(ns(0.01), rng), decay_env(ns(0.01), 0.002, 0.0003)), 2200), 0, 0.4)
    add(pop, mul(osc(80, n), decay_env(n, 0.04, 0.002)), 0, 0.4)
    add(x, pop, 0.02, 0.7)
    for k in range(9):                       # glug, glug: the glass fills, the pitch rises
        f0 = 240.0 * 1.07 ** k * rng.uniform(0.97, 1.03)
        add(x, bubble(f0, 0.035, 1.5), 0.4 + 0.105 * k + rng.uniform(-0.01, 0.01), 0.8)
    n = ns(1.0)
    pour = mul(lowpass(noise(n, rng), 700), curve([(0, 0), (0.1, 1), (0.9, 1), (1.0, 0)], n, "cos"))
    add(x, pour, 0.38, 0.08)
    t = 1.0
    while t < 2.1:                           # and the fizz
        f = rng.uniform(1800, 3600)
        add(x, modes([(f, 1.0, 0.0025)], ns(0.012)), t, rng.uniform(0.03, 0.07) * (2.2 - t))
        t += rng.expovariate(60.0 * math.exp(-(t - 1.0) / 0.6) + 8.0)
    return reverb(lowpass(x, 4500), 12, 20, 0.2)


def b_giggle(rng):
    """Little goblin chuckle 'hi-hi-hi-ha-haaa', then an inhale."""
    syl = [(0.00, 300, "i"), (0.15, 290, "i"), (0.30, 275, "i"), (0.46, 250, "e"),
           (0.63, 230, "a"), (0.82, 215, "a")]
    vowels = {"i": (330, 2100), "e": (480, 1800), "a": (720, 1200)}
    x = []
    for k, (at, f0, v) in enumerate(syl):
        dur = 0.13 if k < 5 else 0.3
        n = ns(dur)
        f = curve([(0, f0 * 1.08), (dur, f0 * 0.9)], n, "exp")
        amp = curve([(0, 0), (0.035, 0.0), (0.05, 1.0), (dur - 0.04, 0.8), (dur, 0)], n, "cos")
        br = curve([(0, 0), (0.01, 0.6), (0.04, 0.6), (0.06, 0.06), (dur, 0.04)], n, "cos")
        F1, F2 = vowels[v]
        y = voice(f, amp, [(F1, 4.0, 1.0), (F2, 7.0, 0.35), (2800, 8.0, 0.1)], br, rng, 1600)
        add(x, y, at)
    n = ns(0.35)
    inhale = mul(bandpass(noise(n, rng), 1300, 1.2), curve([(0, 0), (0.2, 1), (0.35, 0)], n, "cos"))
    add(x, inhale, 1.25, 0.15)
    return reverb(lowpass(x, 3500), 12, 20, 0.2)


def b_fanfare(rng):
    """Little brass fanfare with a timpani stroke."""
    top = [(0.0, 0.11, "C5"), (0.13, 0.11, "C5"), (0.26, 0.11, "C5"), (0.39, 0.45, "G5"),
           (0.9, 0.14, "E5"), (1.06, 0.14, "G5"), (1.22, 0.9, "C6")]
    low = [(0.0, 0.11, "G4"), (0.13, 0.11, "G4"), (0.26, 0.11, "G4"), (0.39, 0.45, "E5"),
           (0.9, 0.14, "C5"), (1.06, 0.14, "E5"), (1.22, 0.9, "G5")]
    x = brass(top, rng, 0.007, 2.2)
    add(x, brass(low, rng, 0.006, 2.0), 0.0, 0.7)
    add(x, modes([(98, 1.0, 0.25), (98 * 1.5, 0.4, 0.15)], ns(0.8)), 1.22, 0.5)   # timpani
    return reverb(x, 30, 40, 0.5)


def b_ca_alors(rng):
    """Spoken: « Ça alors ! Incroyable ! »."""
    ssml = ('<speak><prosody range="x-high"><prosody pitch="+30%">Ça</prosody> alors !'
            '</prosody> <break time="150ms"/> <prosody rate="85%">Incroyable !</prosody></speak>')
    x = speak(ssml, "fr+klatt2", 55, 140, True, VOICE_FX)
    return reverb(x, 15, 20, 0.3)


def b_owl(rng):
    """Owl in the night: 'hou... hou-hou'."""
    x = []
    for at, dur, f0 in [(0.0, 0.5, 370), (0.85, 0.22, 360), (1.15, 0.65, 350)]:
        n = ns(dur)
        f = curve([(0, f0 * 0.96), (0.08, f0 * 1.03), (dur, f0 * 0.9)], n, "exp")
        tone = harmonics(f, n, [1.0, 0.12, 0.04])
        br = bandpass(noise(n, rng), f0, 2.5)
        env = curve([(0, 0), (0.07, 1), (dur - 0.12, 0.8), (dur, 0)], n, "cos")
        add(x, mul([a + 0.15 * b for a, b in zip(tone, br)], env), at)
    return reverb(x, 50, 60, 0.8)


def b_falling_plonk(rng):
    """Falling whistle, then a wooden plonk and two bounces."""
    n = ns(1.5)
    f = vibrato(curve([(0, 1250), (1.5, 330)], n, "exp"), 6.0, 0.012)
    tone = harmonics(f, n, [1.0, 0.05])
    env = curve([(0, 0), (0.1, 0.6), (0.6, 0.85), (1.45, 0.9), (1.5, 0)], n, "cos")
    x = mul(tone, env)
    hit = 1.52
    add(x, wood(310, ns(0.2), 0.6, 0.05), hit, 1.0)
    add(x, mul(osc(curve([(0, 120), (0.08, 60)], ns(0.25), "exp"), ns(0.25)),
               decay_env(ns(0.25), 0.07, 0.002)), hit, 0.9)
    add(x, wood(340, ns(0.15), 0.6, 0.035), hit + 0.27, 0.35)
    add(x, wood(350, ns(0.12), 0.6, 0.03), hit + 0.42, 0.15)
    return reverb(x, 15, 30, 0.3)


def b_hop_la(rng):
    """Spoken: « Hop là ! Et hop ! »."""
    return phrase("fr+m5", [("Hop là !", 60, 150, 0, 0), ("Et hop !", 75, 170, 0.2, 200)])


def b_jaw_harp(rng):
    """Jaw harp: three 'boyoyoying' twangs."""
    n = ns(2.4)
    f0 = hz("A2")
    src = osc(f0, n, "pulse", 0.3)
    env = [0.0] * n
    centre = [600.0] * n
    for at in (0.0, 0.6, 1.2):
        i0 = ns(at)
        for i in range(i0, n):
            tt = (i - i0) / SR
            env[i] = max(env[i], min(1.0, tt / 0.006) * math.exp(-tt / 0.38))
            c = 380.0 * (3.6 ** min(1.0, tt / 0.16))
            if tt > 0.16:
                c = 1000.0 + 330.0 * math.sin(TWO_PI * 5.5 * (tt - 0.16) + math.pi / 2)
            centre[i] = c
    y = svf(src, centre, 6.0, "bp")
    y = [a + 0.25 * b for a, b in zip(y, lowpass(src, 300))]
    return lowpass(mul(y, env), 3000)


def b_clown_horn(rng):
    """Clown bulb horn: 'pouet pouet... pouêêt'."""
    x = []
    for at, dur, f0, bend in [(0.0, 0.2, 300, 1.0), (0.3, 0.24, 300, 1.0), (0.75, 0.45, 240, 0.9)]:
        n = ns(dur)
        f = curve([(0, f0 * 0.9), (0.03, f0), (dur, f0 * bend)], n, "exp")
        if bend < 1.0:
            f = vibrato(f, 9.0, 0.03)
        src = osc(f, n, "pulse", 0.4)
        env = curve([(0, 0), (0.015, 1), (dur - 0.05, 0.85), (dur, 0)], n, "cos")
        y = formants(mul(src, env), [(650, 3.0, 1.0), (1300, 4.0, 0.5), (2400, 6.0, 0.12)])
        add(x, y, at)
    return reverb(lowpass(x, 2800), 15, 30, 0.3)


def b_coucou(rng):
    """Spoken: « Coucou ! C'est moi ! »."""
    return phrase("fr+f1", [("Coucou !", 70, 140, 0, 0), ("C'est moi !", 85, 160, 0.15, 0)], 18)


CLICKS = [c01_wood_tock, c02_soft_pop, c03_little_bell, c04_tick, c05_marimba,
          c06_blip_up, c07_tic_toc, c08_glass_tink, c09_drop, c10_kalimba]

# Played one after another in this order, so neighbours differ in kind.
BACKGROUND = [b_music_box, b_oh_la_la, b_boing, b_slide_whistle, b_hi_hi_hi, b_cuckoo,
              b_bubbles, b_quelle_betise, b_kazoo, b_spring, b_yawning_cat, b_sacrebleu,
              b_drum_roll, b_harp, b_oups, b_squeaky_door, b_xylophone_tumble, b_youpi,
              b_frog, b_sad_trombone, b_mais_non, b_pizzicato, b_cork_pop, b_giggle,
              b_fanfare, b_ca_alors, b_owl, b_falling_plonk, b_hop_la, b_jaw_harp,
              b_clown_horn, b_coucou]

SOUNDS = CLICKS + BACKGROUND          # SOUNDS[k] is file k+1


# ------------------------------------------------------------- finishing

def k_weighted_squares(x):
    b, a = rbj("highshelf", 1681.97, 0.7072, 4.0)
    y = biquad(x, b, a)
    b, a = rbj("highpass", 38.14, 0.5003)
    return [v * v for v in biquad(y, b, a)]


def momentary(x):
    """Loudness of the loudest 100 ms (a shorter sound counts as padded
    with silence to 100 ms), K-weighted, in LUFS."""
    sq = k_weighted_squares(x)
    w = ns(0.1)
    s = sum(sq[:w])
    best = s
    for i in range(w, len(sq)):
        s += sq[i] - sq[i - w]
        best = max(best, s)
    return -0.691 + 10 * math.log10(best / w)


def loudness(x):
    """Gated K-weighted loudness in LUFS (400 ms blocks, 100 ms hop)."""
    sq = k_weighted_squares(x)
    blk, hop = ns(0.4), ns(0.1)
    if len(sq) < blk:
        blocks = [sum(sq) / max(1, len(sq))]
    else:
        blocks = [sum(sq[i:i + blk]) / blk for i in range(0, len(sq) - blk + 1, hop)]
    lufs = [(-0.691 + 10 * math.log10(z)) if z > 0 else -200.0 for z in blocks]
    kept = [z for z, l in zip(blocks, lufs) if l > -70.0]
    if not kept:
        return -200.0
    rel = -0.691 + 10 * math.log10(sum(kept) / len(kept)) - 10.0
    kept = [z for z, l in zip(blocks, lufs) if l > max(-70.0, rel)]
    return -0.691 + 10 * math.log10(sum(kept) / len(kept))


def finish(x, click):
    x = highpass(x, 35.0 if not click else 60.0)
    x = trim(x, -60.0 if not click else -46.0, 0.004 if click else 0.01)
    x = edges(x, 0.0015 if click else 0.03, 0.008 if click else 0.08)
    p = peak(x)
    if click:
        g = min(10 ** (CLICK_PEAK_DB / 20.0) / p, 10 ** ((CLICK_MOMENTARY - momentary(x)) / 20.0))
    else:
        g = min(10 ** (BACK_PEAK_MAX_DB / 20.0) / p, 10 ** ((BACK_LOUDNESS - loudness(x)) / 20.0))
    return [v * g for v in x]


def write_wave(path, x):
    """Canonical RIFF WAVE: 44-byte header, PCM 16-bit mono."""
    pcm = array.array("h", [max(-32767, min(32767, int(round(v * 32767.0)))) for v in x])
    if sys.byteorder == "big":
        pcm.byteswap()
    data = pcm.tobytes()
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16,
                         1, 1, SR, SR * 2, 2, 16, b"data", len(data))
    with open(path, "wb") as f:
        f.write(header)
        f.write(data)


def describe(number):
    """One line saying what sound `number` is."""
    return SOUNDS[number - 1].__doc__.strip()


def make(number, outdir):
    recipe = SOUNDS[number - 1]
    click = number <= 10
    x = finish(recipe(random.Random(1000 + number)), click)
    dur = len(x) / SR
    lo, hi = (0.03, 0.2) if click else (1.0, 5.0)
    if not lo <= dur <= hi:
        raise SystemExit("%d.fmu (%s) lasts %.3f s, outside %.2f..%.2f s"
                         % (number, recipe.__name__, dur, lo, hi))
    write_wave(os.path.join(outdir, "%d.fmu" % number), x)
    level = "momentary %5.1f" % momentary(x) if click else "loudness  %5.1f" % loudness(x)
    print("%2d.fmu  %6.3f s  peak %6.2f dBFS  %s LUFS  %s"
          % (number, dur, 20 * math.log10(peak(x)), level, describe(number)))


def main(argv):
    if len(argv) < 2:
        raise SystemExit("usage: make_sounds.py OUTDIR [NUMBER ...]")
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    numbers = [int(a) for a in argv[2:]] or list(range(1, len(SOUNDS) + 1))
    assert len(SOUNDS) == 42
    for k in numbers:
        make(k, outdir)


if __name__ == "__main__":
    main(sys.argv)
