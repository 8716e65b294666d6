#!/usr/bin/python3
"""Makes the click of the snapping row of years: content/Sounds/click.wav.

    /usr/bin/python3 tools/sample-content/make_click.py

Forty milliseconds of two damped tones, 22050 Hz mono 16-bit, computed here so the file comes out
the same on every machine.
"""
import math
import pathlib
import struct
import wave

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "Sounds" / "click.wav"
RATE = 22050
SECONDS = 0.04
TONES = ((1900.0, 0.6), (3100.0, 0.3))  # (frequency, amplitude)
DECAY = 90.0  # per second: a short tick, not a beep


def samples():
    for n in range(int(RATE * SECONDS)):
        t = n / RATE
        attack = min(1.0, n / 20)  # no crack at the very first sample
        v = sum(a * math.sin(2 * math.pi * f * t) for f, a in TONES) * math.exp(-DECAY * t) * attack
        yield int(round(max(-1.0, min(1.0, v)) * 0.7 * 32767))


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", s) for s in samples()))
    print(f"click: {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
