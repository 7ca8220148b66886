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
