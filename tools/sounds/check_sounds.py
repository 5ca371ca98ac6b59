#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the 42 sound files of a folder and prints a table of them.

    /usr/bin/python3 check_sounds.py DIR [SPECTRODIR]

The rules are those of rules.json beside this script, which the program's test of its
sounds (tests/tst_soundfiles.cpp) reads too. For each of 1.fmu .. 42.fmu: the 44-byte
canonical RIFF WAVE header ("data" at offset 36, sizes matching the file) of the format
the rules give, the length of a click or of a background sound, the peak, a first and a
last sample near zero (faded ends, no crack), and what sox reads in it (sox --i,
sox -n stats). The clicks must stand a little above the background sounds, and the folder
must stay small. With SPECTRODIR, a spectrogram N.png of every file is written there.
Exits with status 1 if anything is wrong.
"""

import array
import json
import math
import os
import struct
import subprocess
import sys

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "rules.json"), encoding="utf-8") as rules_file:
    RULES = json.load(rules_file)
RATE = RULES["sampleRate"]
CHANNELS = RULES["channels"]
BITS = RULES["bitsPerSample"]
FRAME_BYTES = CHANNELS * BITS // 8
LAST_CLICK = RULES["clicks"]["last"]
LAST_SOUND = RULES["background"]["last"]


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def header_faults(data):
    if len(data) < 44:
        return ["shorter than a header"]
    (riff, riff_size, wave, fmt, fmt_size, audio_format, channels, rate, byte_rate,
     align, bits, data_id, data_size) = struct.unpack("<4sI4s4sIHHIIHH4sI", data[:44])
    want = [(riff, b"RIFF", "RIFF id"), (riff_size, len(data) - 8, "RIFF size"),
            (wave, b"WAVE", "WAVE id"), (fmt, b"fmt ", "fmt id"), (fmt_size, 16, "fmt size"),
            (audio_format, RULES["format"], "audio format"), (channels, CHANNELS, "channels"),
            (rate, RATE, "sample rate"), (byte_rate, RATE * FRAME_BYTES, "byte rate"),
            (align, FRAME_BYTES, "block align"), (bits, BITS, "bits"),
            (data_id, b"data", "data id at 36"), (data_size, len(data) - 44, "data size")]
    return ["%s is %r, not %r" % (name, got, exp) for got, exp, name in want if got != exp]


def loudness(pcm):
    """The power of the loudest 50 ms, in dB below full scale."""
    window = min(RATE // 20, len(pcm))
    power = sum(float(v) * v for v in pcm[:window])
    loudest = power
    for i in range(window, len(pcm)):
        power += float(pcm[i]) * pcm[i] - float(pcm[i - window]) * pcm[i - window]
        loudest = max(loudest, power)
    return 10 * math.log10(loudest / window / (32768.0 * 32768.0) + 1e-12)


def median(values):
    return sorted(values)[len(values) // 2]


def sox_info(path):
    info = subprocess.run(["sox", "--i", path], capture_output=True, text=True, check=True).stdout
    stats = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True,
                           check=True).stderr
    fields = {}
    for line in (info + stats).splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            fields[k.strip()] = v.strip()
        else:
            parts = line.rsplit(None, 1)
            if len(parts) == 2:
                fields[parts[0].strip()] = parts[1]
    return fields


def describe(number):
    try:
        sys.dont_write_bytecode = True
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import make_sounds
        return make_sounds.describe(number)
    except Exception:
        return ""


def main(argv):
    if len(argv) < 2:
        raise SystemExit("usage: check_sounds.py DIR [SPECTRODIR]")
    folder = argv[1]
    spectro = argv[2] if len(argv) > 2 else None
    if spectro:
        os.makedirs(spectro, exist_ok=True)
    faults = []
    total = 0
    levels = {"clicks": [], "background": []}
    print("%-7s %8s %9s %8s %7s  %s" % ("file", "length", "peak dB", "RMS dB", "bytes", "what it is"))
    for number in range(1, LAST_SOUND + 1):
        name = "%d.fmu" % number
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            faults.append(name + ": missing")
            continue
        data = open(path, "rb").read()
        total += len(data)
        bad = header_faults(data)
        faults += ["%s: %s" % (name, b) for b in bad]
        if bad:
            continue
        pcm = array.array("h")
        pcm.frombytes(data[44:])
        if sys.byteorder == "big":
            pcm.byteswap()
        n = len(pcm)
        seconds = n / RATE
        top = max(abs(v) for v in pcm) / 32768.0
        kind = "clicks" if number <= LAST_CLICK else "background"
        lo, hi = RULES[kind]["minMs"] / 1000, RULES[kind]["maxMs"] / 1000
        if not lo <= seconds <= hi:
            faults.append("%s: lasts %.3f s, not %g..%g s" % (name, seconds, lo, hi))
        if db(top) > RULES["maxPeakDb"]:
            faults.append("%s: peak %.2f dBFS above %g dBFS" % (name, db(top), RULES["maxPeakDb"]))
        for where, sample in (("start", pcm[0]), ("end", pcm[-1])):
            level = db(abs(sample) / 32768.0)
            if level > RULES["maxEdgeDb"]:
                faults.append("%s: %s not faded (%.1f dBFS)" % (name, where, level))
        levels[kind].append(loudness(pcm))
        sox = sox_info(path)
        if (sox.get("Channels") != "1" or sox.get("Sample Rate") != str(RATE)
                or sox.get("Precision") != "16-bit"
                or sox.get("Sample Encoding") != "16-bit Signed Integer PCM"):
            faults.append("%s: sox reads %s ch, %s Hz, %s, %s" % (
                name, sox.get("Channels"), sox.get("Sample Rate"), sox.get("Precision"),
                sox.get("Sample Encoding")))
        sox_len = float(sox.get("Length s", "nan"))
        sox_peak = float(sox.get("Pk lev dB", "nan"))
        if abs(sox_len - seconds) > 0.001 or abs(sox_peak - db(top)) > 0.05:
            faults.append("%s: sox measures %.3f s / %.2f dB, the file %.3f s / %.2f dB"
                          % (name, sox_len, sox_peak, seconds, db(top)))
        print("%-7s %7.3fs %9.2f %8s %7d  %s" % (name, sox_len, sox_peak, sox.get("RMS lev dB"),
                                                len(data), describe(number)))
        if spectro:
            subprocess.run(["sox", path, "-n", "spectrogram", "-x", "700", "-y", "200", "-z", "90",
                            "-t", name, "-o", os.path.join(spectro, "%d.png" % number)], check=True)
    print("total %d bytes (%.2f MB) in %d files" % (total, total / 1e6, LAST_SOUND))
    if total >= RULES["maxTotalBytes"]:
        faults.append("the sounds take %d bytes, not under %d" % (total, RULES["maxTotalBytes"]))
    if levels["clicks"] and levels["background"]:
        gap = median(levels["clicks"]) - median(levels["background"])
        low, high = RULES["clicksAboveBackgroundDb"]
        if not low <= gap <= high:
            faults.append("the clicks stand %.1f dB above the background sounds, not %g..%g" % (gap, low, high))
    for f in faults:
        print("FAULT " + f)
    print("all %d sound files are well-formed" % LAST_SOUND if not faults else "%d fault(s)" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
