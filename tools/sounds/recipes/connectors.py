"""Joining things and cutting them apart."""

from synth import *


@recipe(0.55)
def weld():
    ratchet = mix(noise(0.012).bandpass(2600).decay().at(0.03 * i) for i in range(3))
    return ratchet * 0.7 + (ring(0.25, 620, (2.4, 4.1)) * 0.6 + thump(0.08, 130)).at(0.09)


@recipe(0.5)
def boing():
    return triangle(0.42, (150, 340, 220, 350, 250, 350, 280, 345, 310)).decay(3, attack=0.005)


@recipe(0.5)
def peg():
    knock = ring(0.09, 430, (2.7,)) + noise(0.01).bandpass(1500).decay() * 0.5
    return knock + ring(0.12, 560, (2.7,)).at(0.08)


@recipe(0.5)
def snip():
    return noise(0.05).bandpass((3000, 7000)).decay(1, attack=0.02) + ring(0.14, 2300, (1.6,)).at(0.05) * 0.6
