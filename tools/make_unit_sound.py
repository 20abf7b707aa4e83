#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the unit sound data/quendal.WAV: a short, soft bell stroke.

A few partials of a small bell (A5 with its 2.0, 2.76 and 5.4 overtones), each dying away on its own,
with a 3 ms attack so that it starts without a crack and a short fade so that it ends in silence. 16-bit
mono PCM at 22050 Hz, as every sound player reads it. Only the standard library; the same bytes every
run. Usage: tools/make_unit_sound.py [OUTPUT]   (default: data/quendal.WAV beside this folder)
"""

import math
import pathlib
import struct
import sys
import wave

RATE = 22050
DURATION = 0.35  # seconds
ATTACK = 0.003
FADE = 0.03
PEAK = 0.45  # of full scale
FUNDAMENTAL = 880.0
# (frequency ratio, amplitude, decay per second)
PARTIALS = [(1.0, 1.0, 9.0), (2.0, 0.30, 14.0), (2.76, 0.22, 18.0), (5.40, 0.08, 30.0)]


def samples():
    count = int(RATE * DURATION)
    raw = []
    for n in range(count):
        t = n / RATE
        value = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * FUNDAMENTAL * r * t) for r, a, d in PARTIALS)
        if t < ATTACK:
            value *= t / ATTACK
        if t > DURATION - FADE:
            value *= max(0.0, (DURATION - t) / FADE)
        raw.append(value)
    scale = PEAK * 32767 / max(abs(v) for v in raw)
    return [int(round(v * scale)) for v in raw]


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "data" / "quendal.WAV"
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    with wave.open(str(output), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples()))


if __name__ == "__main__":
    main()
