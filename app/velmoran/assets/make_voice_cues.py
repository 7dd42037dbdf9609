#!/usr/bin/env python3
"""Writes the three voice cues as short 16-bit mono PCM WAV files: a rising
blip when the push-to-talk key goes down, a falling one when it goes up (or the
link closes), and a two-note chime when the voice link comes up."""
import math
import struct
import sys
import wave

RATE = 22050


def tone(freqs, seconds, volume=0.35):
    """Notes played one after another, each with a short fade in and out."""
    samples = []
    per_note = seconds / len(freqs)
    n = int(RATE * per_note)
    fade = max(1, int(RATE * 0.01))
    for f in freqs:
        for i in range(n):
            env = min(1.0, i / fade, (n - 1 - i) / fade)
            samples.append(volume * env * math.sin(2 * math.pi * f * i / RATE))
    return samples


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def main(out_dir):
    write(f"{out_dir}/speak-start.wav", tone([660, 990], 0.14))
    write(f"{out_dir}/speak-stop.wav", tone([990, 660, 440], 0.39))
    write(f"{out_dir}/speak-connected.wav", tone([523.25, 659.25, 783.99], 0.65, 0.3))


if __name__ == "__main__":
    main(sys.argv[1])
