"""A small synthesiser: sources make a Sound, its methods shape it, `+` layers it and `*` scales it.

Wherever a frequency is asked for, a number holds it steady and a tuple glides through its values
over the length of the sound: `sine(0.2, (400, 60))` falls from 400 Hz to 60 Hz. Times are in seconds.
"""

import math
import random
import struct
import wave
from itertools import zip_longest

RATE = 22050
chance = random.Random()  # Seeded from each sound's name, so that a recipe always gives the same file.


def _glide(frequency, count):
    """One frequency for each of `count` samples, moving evenly in pitch."""
    if not isinstance(frequency, tuple):
        return [frequency] * count
    values = []
    for i in range(count):
        leg, along = divmod(i / count * (len(frequency) - 1), 1)
        start, end = frequency[int(leg)], frequency[int(leg) + 1]
        values.append(start * (end / start) ** along)
    return values


class Sound:
    """Mono samples. Every method returns a new sound."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self.samples, other.samples, fillvalue=0))

    def __mul__(self, gain):
        return Sound(sample * gain for sample in self.samples)

    def shaped(self, gain_at):
        """Scaled by a function of time."""
        return Sound(sample * gain_at(i / RATE) for i, sample in enumerate(self.samples))

    def at(self, time):
        """Starting later."""
        return Sound([0] * int(time * RATE) + self.samples)

    def decay(self, steepness=5, attack=0.001):
        """Struck, then dying away to silence at its end."""
        length = len(self.samples) / RATE
        return self.shaped(lambda t: min(1, t / attack) * math.exp(-steepness * t / length) * (1 - t / length))

    def swell(self, peak=0.5):
        """Rising from silence until the fraction `peak` of its length, then sinking back."""
        length = len(self.samples) / RATE
        return self.shaped(lambda t: math.sin(math.pi / 2 * min(t / length / peak, (1 - t / length) / (1 - peak))) ** 2)

    def tremolo(self, frequency, depth=0.5):
        wobble = sine(len(self.samples) / RATE, frequency).samples
        return Sound(sample * (1 - depth * (1 + w) / 2) for sample, w in zip(self.samples, wobble))

    def _filter(self, frequency, resonance, output):
        """A state-variable filter, which stays stable while its frequency glides."""
        damping, band_state, low_state, samples = 1 / resonance, 0, 0, []
        for sample, cutoff in zip(self.samples, _glide(frequency, len(self.samples))):
            g = math.tan(math.pi * min(cutoff / RATE, 0.49))
            band = (band_state + g * (sample - low_state)) / (1 + g * (g + damping))
            low = low_state + g * band
            band_state, low_state = 2 * band - band_state, 2 * low - low_state
            samples.append((low, band, sample - damping * band - low)[output])
        return Sound(samples).normalised()

    def lowpass(self, frequency, resonance=0.7):
        return self._filter(frequency, resonance, 0)

    def bandpass(self, frequency, resonance=2):
        return self._filter(frequency, resonance, 1)

    def highpass(self, frequency, resonance=0.7):
        return self._filter(frequency, resonance, 2)

    def drive(self, amount):
        """Distorted: 1 is warm, 5 is harsh."""
        return Sound(math.tanh(sample * amount) for sample in self.normalised().samples)

    def echo(self, delay, gain=0.3, repeats=3):
        return mix((self * gain**i).at(delay * i) for i in range(repeats + 1))

    def reversed(self):
        return Sound(self.samples[::-1])

    def looped(self, overlap=0.1):
        """With its tail faded into its head, so that it repeats without a click."""
        count = int(overlap * RATE)
        head = (
            a * math.sqrt(i / count) + b * math.sqrt(1 - i / count)
            for i, (a, b) in enumerate(zip(self.samples, self.samples[-count:]))
        )
        return Sound([*head, *self.samples[count:-count]])

    def normalised(self, peak=1):
        return self * (peak / (max(map(abs, self.samples)) or 1))

    def save(self, path):
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(b"".join(struct.pack("<h", round(sample * 32767)) for sample in self.samples))


def _oscillator(wave_at):
    def source(length, frequency):
        phase, samples = 0, []
        for step in _glide(frequency, round(length * RATE)):
            samples.append(wave_at(phase))
            phase = (phase + step / RATE) % 1
        return Sound(samples)

    return source


sine = _oscillator(lambda phase: math.sin(math.tau * phase))
saw = _oscillator(lambda phase: 2 * phase - 1)
square = _oscillator(lambda phase: 1 if phase < 0.5 else -1)
triangle = _oscillator(lambda phase: 1 - 4 * abs((phase + 0.25) % 1 - 0.5))


def noise(length):
    return Sound(chance.uniform(-1, 1) for _ in range(round(length * RATE)))


def mix(sounds):
    return sum(sounds, Sound())


def thump(length, frequency):
    """A drum-like blow that drops to `frequency`."""
    return sine(length, (frequency * 3, frequency * 1.2, frequency, frequency * 0.8)).decay(4)


def ring(length, frequency, overtones):
    """A struck body; `overtones` are multiples of its frequency, each fainter and shorter than the last."""
    return mix(sine(length, frequency * ratio).decay(4 + 2 * i) * 0.75**i for i, ratio in enumerate((1, *overtones)))


def bubble(length, frequency):
    return sine(length, (frequency, frequency * 2.2)).decay(3, attack=0.004)


def scatter(length, count, grain):
    """`count` sounds made by `grain()`, dense and loud at first, then thinning out."""
    times = (chance.random() ** 1.6 for _ in range(count))
    return mix((grain() * (chance.uniform(0.4, 1) * (1 - 0.8 * time))).at(time * length) for time in times).normalised()


def recipe(peak=0.85):
    """Marks a function as the recipe of the sound with its name; `peak` is that sound's level."""

    def mark(function):
        function.peak = peak
        return function

    return mark
