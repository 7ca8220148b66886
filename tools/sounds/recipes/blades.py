"""Blades and syringes."""

from synth import *


def steel(length, frequency):
    return ring(length, frequency, (1.51, 2.32, 3.1))


@recipe(0.8)
def stab():
    entry = noise(0.06).bandpass((5000, 1500), 3).decay(3)
    return entry * 0.7 + thump(0.16, 110).at(0.02) + noise(0.18).bandpass((900, 300), 4).decay(4).at(0.03) * 0.6


@recipe(0.7)
def slash():
    return noise(0.16).bandpass((2000, 7000, 3000), 3).swell(0.2) + steel(0.35, 2300) * 0.25


@recipe(0.85)
def chop():
    return (thump(0.2, 90) + noise(0.08).bandpass((2500, 700)).decay(4) * 0.8).drive(2) + steel(0.25, 1300) * 0.15


@recipe(0.75)
def thunk():
    quiver = triangle(0.45, (190, 170)).tremolo((34, 22), 0.9).decay(3)
    return thump(0.1, 160) + noise(0.03).bandpass(1800).decay(4) * 0.7 + quiver * 0.5


@recipe(0.6)
def inject():
    prick = sine(0.05, (3200, 1800)).decay(4)
    squirt = noise(0.35).bandpass((2500, 6000), 5).swell(0.3).at(0.05)
    return prick + squirt * 0.4 + scatter(0.4, 7, lambda: bubble(0.07, chance.uniform(350, 800))).at(0.1) * 0.7


@recipe(0.6)
def cure():
    chime = mix(ring(0.4, note, (2,)).at(0.15 + 0.08 * i) for i, note in enumerate((659, 784, 988, 1319)))
    return inject() * 0.6 + chime * 0.5


@recipe(0.6)
def morph():
    return inject() * 0.7 + triangle(0.7, (220, 660, 330, 990)).tremolo(14, 0.7).swell(0.4).at(0.1) * 0.6
