"""The voices of monsters."""

from synth import *


def voice(length, pitch, vowel, rasp=28):
    """A throat at `pitch`, through a mouth that resonates at `vowel`; both may glide."""
    throat = saw(length, pitch).tremolo(rasp, 0.5) + noise(length) * 0.15
    return (throat.bandpass(vowel, 3) + throat.lowpass(300) * 0.6).drive(2)


@recipe(0.7)
def grunt():
    return voice(0.25, (130, 150, 85), (650, 420)).swell(0.2)


@recipe()
def groan():
    return voice(1.0, (120, 135, 90, 50), (750, 600, 300)).swell(0.15)


@recipe(0.7)
def wail():
    return voice(0.8, (330, 420, 300, 150), (1500, 900, 500), rasp=9).swell(0.15)


@recipe(0.6)
def squeal():
    return voice(0.55, (700, 1100, 380), (2200, 1000), rasp=40).swell(0.2)


@recipe()
def chomp():
    teeth = noise(0.05).bandpass(2400, 3).decay(5) + thump(0.12, 140)
    return voice(0.1, (200, 320), (500, 1100)).swell(0.7) * 0.4 + teeth.at(0.09)


@recipe(0.8)
def clatter():
    return bubble(0.09, 260) + scatter(0.45, 12, lambda: ring(0.06, chance.uniform(700, 1600), (2.4,))) * 0.6


@recipe(0.6)
def power_down():
    return square(1.1, (520, 200, 35)).lowpass((2500, 300)).tremolo((22, 5), 0.6).decay(1.5) + noise(1.2).highpass(3500).swell(0.3) * 0.25
