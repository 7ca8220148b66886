"""Blasts in three sizes."""

from synth import *


def explosion(length, body):
    roar = noise(length).lowpass((5000, 600, 220, 90)).decay(3.5)
    debris = scatter(length * 0.7, 26, lambda: noise(0.04).bandpass(chance.uniform(500, 2500)).decay())
    return (roar + thump(length * 0.5, body) * 0.7).drive(3.5) + debris.at(0.1) * 0.15


@recipe()
def small():
    return explosion(0.6, 75)


@recipe(0.9)
def medium():
    return explosion(1.1, 55)


@recipe(0.95)
def large():
    return explosion(1.9, 40) + explosion(1.2, 50).at(0.14) * 0.5
