"""Answers to the player's fingers."""

from synth import *


@recipe(0.4)
def click():
    return triangle(0.05, (1300, 800)).decay(5) + noise(0.008).highpass(3000).decay() * 0.3


@recipe(0.55)
def pop():
    return bubble(0.1, 330) + noise(0.01).bandpass(1800).decay() * 0.3


@recipe(0.4)
def select():
    return triangle(0.09, 660).decay(3) + triangle(0.16, 990).decay(4).at(0.06)


@recipe(0.4)
def refuse():
    return (square(0.08, 220).decay(2) + square(0.14, 165).decay(3).at(0.09)).lowpass(1400)


@recipe(0.5)
def vanish():
    return sine(0.18, (900, 160)).decay(2) + noise(0.25).bandpass((2500, 500)).decay(3, attack=0.02) * 0.6


@recipe(0.25)
def swish():
    return noise(0.18).bandpass((1800, 3200)).decay(2, attack=0.06)


@recipe(0.45)
def frost():
    """Ice creeping over a body that is pinned in place."""
    creak = scatter(0.45, 26, lambda: ring(0.12, chance.uniform(2400, 5200), (2.1,)))
    return noise(0.5).highpass((2500, 7000)).decay(3, attack=0.05) * 0.6 + creak * 0.8 + sine(0.3, (700, 1400)).decay(4) * 0.2


@recipe(0.55)
def thaw():
    """The ice of a freed body cracking off and tinkling away."""
    tinkle = scatter(0.5, 30, lambda: ring(0.15, chance.uniform(1800, 4200), (1.6, 2.5)))
    return noise(0.08).bandpass(3200).decay(6) + tinkle * 0.8 + thump(0.12, 140) * 0.4


@recipe(0.45)
def heal():
    """A warm, rising sparkle: health coming back."""
    notes = mix(ring(0.6, pitch, (2, 3)).at(0.07 * i) * (1 - 0.1 * i) for i, pitch in enumerate((392, 494, 587, 784, 988)))
    return notes + noise(0.8).bandpass(6500, 3).swell(0.3) * 0.15
