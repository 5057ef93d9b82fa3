#!/usr/bin/env python3
"""Writes the game's sound effects and its music loop into assets/sounds/ as 16-bit mono WAV.

Every sound is made here from code (soft sine and bell tones with smooth envelopes), except the ones
taken from the freedesktop sound theme when its files are given with --theme-dir (copied by
tools/sounds/copy_theme_sounds.sh, converted to WAV with sox). All sounds are normalised to the same
loudness (RMS) with a peak limit, so none is louder than another.

    python3 tools/sounds/make_sounds.py [--out assets/sounds]
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
TARGET_RMS = 0.12      # loudness of every effect (full scale = 1)
MUSIC_RMS = 0.07       # the music sits under the effects
PEAK = 0.85


def env(n, attack, release):
    """A smooth attack / release envelope of n samples."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        e = 1.0
        if i < a:
            e = 0.5 - 0.5 * math.cos(math.pi * i / a)
        tail = n - i
        if tail < r:
            e *= 0.5 - 0.5 * math.cos(math.pi * tail / r)
        out.append(e)
    return out


def tone(freq, seconds, decay=6.0, harmonics=((1, 1.0), (2, 0.25), (3, 0.08)), attack=0.005, release=0.04):
    """A bell-like tone: a few harmonics under an exponential decay."""
    n = int(seconds * RATE)
    e = env(n, attack, release)
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(amp * math.sin(2 * math.pi * freq * h * t) for h, amp in harmonics)
        out.append(v * math.exp(-decay * t) * e[i])
    return out


def mix(length, *parts):
    """Adds (offset seconds, samples) parts into one buffer of `length` seconds."""
    out = [0.0] * int(length * RATE)
    for offset, samples in parts:
        start = int(offset * RATE)
        for i, v in enumerate(samples):
            if start + i < len(out):
                out[start + i] += v
    return out


def normalise(samples, rms_target):
    rms = math.sqrt(sum(v * v for v in samples) / max(1, len(samples)))
    if rms == 0:
        return samples
    gain = rms_target / rms
    peak = max(abs(v) for v in samples) * gain
    if peak > PEAK:
        gain *= PEAK / peak
    return [v * gain for v in samples]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


def note(name):
    """Frequency of a note like 'C5', 'F#4'."""
    names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4) - 9) / 12)


def effects():
    soft = ((1, 1.0), (2, 0.12))
    return {
        # A short soft tap.
        "button": mix(0.09, (0, tone(note("A5"), 0.09, decay=40, harmonics=soft))),
        # Two rising notes: a line joined its dots.
        "line_joined": mix(0.3, (0, tone(note("E5"), 0.18, decay=14)), (0.08, tone(note("A5"), 0.22, decay=12))),
        # A bright rising arpeggio: level won.
        "level_won": mix(0.9, *[(i * 0.1, tone(note(n), 0.5, decay=6)) for i, n in enumerate(["C5", "E5", "G5", "C6"])]),
        # The arpeggio with a shimmering chord on top: won perfect.
        "perfect": mix(1.3, *[(i * 0.09, tone(note(n), 0.6, decay=5)) for i, n in enumerate(["C5", "E5", "G5", "C6", "E6"])],
                       (0.5, tone(note("G6"), 0.8, decay=4, harmonics=((1, 0.5), (2, 0.1))))),
        # A gentle falling-rising glint: a hint.
        "hint": mix(0.45, (0, tone(note("B5"), 0.25, decay=10)), (0.12, tone(note("F#5"), 0.3, decay=9))),
        # A soft falling pair: undo.
        "undo": mix(0.28, (0, tone(note("G5"), 0.14, decay=18, harmonics=soft)),
                    (0.07, tone(note("D5"), 0.2, decay=16, harmonics=soft))),
        # Two equal chimes: a notice.
        "notice": mix(0.6, (0, tone(note("D6"), 0.3, decay=9)), (0.2, tone(note("D6"), 0.35, decay=9))),
        # Three low ticks: time running out.
        "time_running_out": mix(0.75, *[(i * 0.25, tone(note("A4"), 0.12, decay=28, harmonics=soft)) for i in range(3)]),
    }


def music(seconds=16.0, seed=7):
    """A calm loop: slow chords of soft pads with a sparse bell melody; it starts and ends in silence
    so that the loop joins without a click."""
    rng = random.Random(seed)
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    scale = ["C5", "D5", "E5", "G5", "A5"]
    parts = []
    bar = seconds / len(chords)
    for b, chord in enumerate(chords):
        for n in chord:
            parts.append((b * bar, tone(note(n), bar, decay=0.35, harmonics=((1, 0.6), (2, 0.08)),
                                        attack=0.6, release=0.8)))
        for k in range(2):
            parts.append((b * bar + k * bar / 2 + 0.3, tone(note(rng.choice(scale)), 1.6, decay=2.5,
                                                             harmonics=((1, 0.35), (3, 0.04)))))
    out = mix(seconds, *parts)
    fade = int(0.05 * RATE)
    for i in range(fade):
        out[i] *= i / fade
        out[-1 - i] *= i / fade
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, samples in effects().items():
        write(os.path.join(args.out, name + ".wav"), normalise(samples, TARGET_RMS))
    write(os.path.join(args.out, "music_calm.wav"), normalise(music(), MUSIC_RMS))
    print("sounds written to", os.path.normpath(args.out))


if __name__ == "__main__":
    main()
