"""A small synthesiser: a few soft instruments, and a track to play them onto.

A sound is a list of samples between -1 and 1.
"""

import io
import math
import random
import struct
import wave
from functools import cache

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4" or "Bb3"."""
    flat = note[1] == "b"
    midi = SEMITONES[note[0]] - flat + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((midi - 69) / 12)


def shaped(seconds, wave_at, attack=0.004, release=0.03):
    """Samples a function of time, fading both ends so that they cannot click."""
    times = (i / RATE for i in range(round(seconds * RATE)))
    return [wave_at(t) * min(1, t / attack, (seconds - t) / release) for t in times]


def tone(note, seconds, partials, **ends):
    """Decaying sines, each given as (multiple of the pitch, level, decay per second)."""
    hertz = pitch(note)
    audible = [partial for partial in partials if partial[0] * hertz < 0.45 * RATE]

    def wave_at(t):
        return sum(
            level * math.exp(-decay * t) * math.sin(math.tau * multiple * hertz * t)
            for multiple, level, decay in audible
        )

    return shaped(seconds, wave_at, **ends)


@cache
def marimba(note, seconds=0.6):
    return tone(note, seconds, ((1, 1, 7), (4, 0.22, 26), (9.2, 0.04, 60)))


@cache
def music_box(note, seconds=1.4):
    return tone(
        note, seconds, ((1, 1, 3.2), (2, 0.25, 5), (3, 0.08, 9), (5.4, 0.04, 18)), release=0.2
    )


@cache
def bass(note, seconds):
    return tone(note, seconds, ((1, 1, 2.5), (2, 0.45, 4), (3, 0.15, 7)), attack=0.012, release=0.1)


@cache
def pad(note, seconds):
    return tone(
        note, seconds, ((1, 1, 0.2), (1.003, 0.5, 0.2), (2, 0.15, 0.4)), attack=0.4, release=0.6
    )


def glide(start, end, seconds, decay):
    """A sine that slides between two frequencies: a pop going up, a thump going down."""
    rate = math.log(end / start) / seconds

    def wave_at(t):
        return math.exp(-decay * t) * math.sin(math.tau * start * math.expm1(rate * t) / rate)

    return shaped(seconds, wave_at, attack=0.002)


@cache
def puff(seconds, decay, brightness):
    """Filtered noise; `brightness` runs from 0 (dull) to 1 (white)."""
    noise, level = random.Random(1), 0

    def wave_at(t):
        nonlocal level
        level += brightness * (noise.uniform(-1, 1) - level)
        return level * math.exp(-decay * t)

    return shaped(seconds, wave_at, attack=0.008)


class Track:
    """A stretch of time to mix sounds into.

    What rings past the end of a looping track wraps round to its start, so the loop has no seam.
    """

    def __init__(self, seconds, looping=False):
        self.samples = [0.0] * round(seconds * RATE)
        self.looping = looping

    def play(self, time, sound, gain=1):
        length = len(self.samples)
        for index, sample in enumerate(sound, round(time * RATE)):
            if index >= length and not self.looping:
                break
            self.samples[index % length] += gain * sample

    def add_echoes(self, *echoes):
        """Repeats all that has been played, once for each (delay, gain)."""
        dry = list(self.samples)
        for delay, gain in echoes:
            self.play(delay, dry, gain)

    def wav(self, peak):
        """The track as a 16-bit mono file whose loudest sample is at `peak`."""
        samples = list(self.samples)
        if not self.looping:
            fade = RATE // 50
            for i in range(fade):
                samples[-1 - i] *= i / fade
        gain = 32767 * peak / max(map(abs, samples))
        data = io.BytesIO()
        with wave.open(data, "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))
        return data.getvalue()
