#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the 42 sound files of a folder and prints a table of them.

    /usr/bin/python3 check_sounds.py DIR [SPECTRODIR]

For each of 1.fmu .. 42.fmu: the 44-byte canonical RIFF WAVE header
(PCM 16-bit mono 22050 Hz, "data" at offset 36, sizes matching the file),
the length (clicks 1..10: 30-200 ms, background 11..42: 1-5 s), the peak
(at most -1 dBFS, no full-scale sample), a first and a last sample near
zero (faded ends, no crack), and what sox reads in it (sox --i, sox -n stats).  The folder
must stay under 6 MB.  With SPECTRODIR, a spectrogram N.png of every file is
written there.  Exits with status 1 if anything is wrong.
"""

import array
import math
import os
import struct
import subprocess
import sys

RATE = 22050
MAX_TOTAL = 6_000_000
MAX_PEAK_DB = -1.0
EDGE_DB = -50.0


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def header_faults(data):
    if len(data) < 44:
        return ["shorter than a header"]
    (riff, riff_size, wave, fmt, fmt_size, audio_format, channels, rate, byte_rate,
     align, bits, data_id, data_size) = struct.unpack("<4sI4s4sIHHIIHH4sI", data[:44])
    want = [(riff, b"RIFF", "RIFF id"), (riff_size, len(data) - 8, "RIFF size"),
            (wave, b"WAVE", "WAVE id"), (fmt, b"fmt ", "fmt id"), (fmt_size, 16, "fmt size"),
            (audio_format, 1, "audio format"), (channels, 1, "channels"), (rate, RATE, "sample rate"),
            (byte_rate, RATE * 2, "byte rate"), (align, 2, "block align"), (bits, 16, "bits"),
            (data_id, b"data", "data id at 36"), (data_size, len(data) - 44, "data size")]
    return ["%s is %r, not %r" % (name, got, exp) for got, exp, name in want if got != exp]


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
    print("%-7s %8s %9s %8s %7s  %s" % ("file", "length", "peak dB", "RMS dB", "bytes", "what it is"))
    for number in range(1, 43):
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
        lo, hi = (0.03, 0.2) if number <= 10 else (1.0, 5.0)
        if not lo <= seconds <= hi:
            faults.append("%s: lasts %.3f s, not %g..%g s" % (name, seconds, lo, hi))
        if db(top) > MAX_PEAK_DB:
            faults.append("%s: peak %.2f dBFS above %.0f dBFS" % (name, db(top), MAX_PEAK_DB))
        if any(v in (32767, -32768) for v in pcm):
            faults.append(name + ": clipped samples")
        for where, sample in (("start", pcm[0]), ("end", pcm[-1])):
            level = db(abs(sample) / 32768.0)
            if level > EDGE_DB:
                faults.append("%s: %s not faded (%.1f dBFS)" % (name, where, level))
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
    print("total %d bytes (%.2f MB) in 42 files" % (total, total / 1e6))
    if total >= MAX_TOTAL:
        faults.append("the sounds take %d bytes, not under %d" % (total, MAX_TOTAL))
    for f in faults:
        print("FAULT " + f)
    print("all 42 sound files are well-formed" if not faults else "%d fault(s)" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
