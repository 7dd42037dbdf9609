#!/usr/bin/env python3
"""Writes the three voice cues as 16-bit stereo PCM WAV files: short chirps
with a soft attack and release, so they never click."""
import argparse
import math
import struct
import wave

# file: (sample rate, seconds, [(start Hz, end Hz, share of the length)])
CUES = {
    "speak-start.wav": (24000, 0.142, [(660, 990, 1.0)]),
    "speak-stop.wav": (24000, 0.392, [(880, 660, 0.5), (660, 440, 0.5)]),
    "speak-connected.wav": (44100, 0.645, [(523.25, 523.25, 0.33), (659.25, 659.25, 0.33), (783.99, 783.99, 0.34)]),
}


def samples(rate, seconds, segments):
    total = round(rate * seconds)
    fade = max(1, round(rate * 0.008))
    out = []
    phase = 0.0
    done = 0
    for index, (start, end, share) in enumerate(segments):
        count = total - done if index == len(segments) - 1 else round(total * share)
        for i in range(count):
            t = i / max(1, count - 1)
            phase += 2 * math.pi * (start + (end - start) * t) / rate
            n = done + i
            envelope = min(1.0, n / fade, (total - 1 - n) / fade)
            out.append(int(0.35 * 32767 * envelope * math.sin(phase)))
        done += count
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    folder = parser.parse_args().folder
    for name, (rate, seconds, segments) in CUES.items():
        with wave.open(f"{folder}/{name}", "wb") as out:
            out.setnchannels(2)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes(b"".join(struct.pack("<hh", s, s) for s in samples(rate, seconds, segments)))


if __name__ == "__main__":
    main()
