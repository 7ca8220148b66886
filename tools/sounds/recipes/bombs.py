"""Fuses, launchers, and the blasts that are not made of fire."""

from synth import *


def crackle(length, count, low, high):
    return scatter(length, count, lambda: noise(0.015).bandpass(chance.uniform(low, high)).decay())


@recipe(0.35)
def fuse():
    return (noise(1).bandpass(5200, 1.2).tremolo(17, 0.4) + crackle(0.98, 40, 2000, 6000)).looped()


@recipe(0.6)
def pin():
    return noise(0.03).bandpass(2400).decay() + ring(0.4, 2900, (1.5, 2.3)).at(0.06) * 0.6


@recipe(0.4)
def whistle():
    return sine(1.1, (2100, 1500, 800)).tremolo(11, 0.2).swell(0.2)


@recipe(0.7)
def cracker():
    return (noise(0.16).highpass(700).decay(8) + thump(0.08, 160) * 0.6).drive(3)


@recipe()
def bazooka():
    return (thump(0.25, 70) + noise(0.8).bandpass((500, 2200, 900), 1).decay(2.5, attack=0.02)).drive(2.5)


@recipe(0.8)
def lob():
    return sine(0.16, (150, 420, 260)).decay(3) + noise(0.12).bandpass(600, 4).decay() * 0.6


@recipe(0.8)
def heavy_gun():
    return (noise(0.26).lowpass((4500, 500)).decay(5) + thump(0.2, 62)).drive(4) + ring(0.1, 900, (2.7,)).at(0.05) * 0.2


@recipe(0.9)
def shock_wave():
    return (sine(0.7, (220, 60, 38)).tremolo((30, 9), 0.6).decay(3) + noise(0.4).lowpass((1800, 150)).decay() * 0.5).drive(2)


@recipe(0.8)
def freeze():
    chimes = scatter(0.7, 22, lambda: ring(0.25, chance.uniform(1800, 4600), (2.4,)))
    return noise(0.6).highpass((1200, 6000)).decay(4) + chimes * 0.7 + crackle(0.6, 30, 900, 3000) * 0.6 + thump(0.2, 90)


@recipe(0.8)
def vortex():
    return noise(0.32).bandpass((200, 3000), 3).swell(0.85) + saw(0.32, (60, 700)).lowpass(1500).swell(0.85) * 0.5


@recipe()
def fumes():
    fizz = scatter(1, 30, lambda: bubble(0.06, chance.uniform(250, 900)))
    return thump(0.4, 60) + noise(1).bandpass((3000, 700), 1).decay(3) * 0.7 + fizz * 0.5 + crackle(0.15, 14, 3000, 7000)
