"""Spells, shields and missiles."""

from synth import *


def twinkle(length, count, low, high):
    return scatter(length, count, lambda: ring(0.25, chance.uniform(low, high), (2.76,)))


def rubble(length, count):
    return scatter(length, count, lambda: noise(0.06).bandpass(chance.uniform(250, 1400), 3).decay())


@recipe(0.5)
def cast():
    return mix(ring(0.3, pitch, (2, 3)).at(i * 0.045) for i, pitch in enumerate((523, 659, 880, 1319)))


@recipe(0.75)
def beam():
    hum = mix(saw(0.85, (pitch, pitch * 1.2, pitch * 2.4)) for pitch in (110, 166, 221))
    return hum.lowpass((900, 4500), 3).tremolo((14, 40), 0.4).swell(0.75)


@recipe()
def strike():
    return (thump(0.4, 60) + noise(0.4).lowpass((5000, 300)).decay()).drive(2.5) + twinkle(0.4, 9, 1400, 3600) * 0.4


@recipe(0.45)
def comet():
    return sine(0.7, (2400, 1700, 700)).tremolo(22, 0.5).swell(0.2) + twinkle(0.5, 6, 2000, 4200) * 0.5


@recipe(0.8)
def crystal():
    return thump(0.16, 85) + rubble(0.12, 5) * 0.6 + ring(0.55, 1175, (1.5, 2.76, 4.1)) * 0.5


@recipe(0.8)
def gale():
    return noise(1.7).bandpass((350, 1100, 700, 950, 300), 4).swell(0.2) + noise(1.5).lowpass(250).swell(0.2) * 0.5


@recipe(0.7)
def vortex():
    howl = noise(4).bandpass((200, 500, 800, 1300), 6).tremolo((3, 14), 0.7)
    return (howl + sine(4, (45, 95)) * 0.5).swell(0.6)


@recipe(0.7)
def bubble_up():
    return sine(0.45, (120, 420)).tremolo(16, 0.6).swell(0.3) + scatter(0.6, 12, lambda: bubble(0.08, chance.uniform(350, 1000)))


@recipe()
def rocks():
    return (noise(0.9).lowpass(140).swell(0.2) + rubble(0.8, 26) * 0.7).drive(1.5)


@recipe(0.5)
def missile():
    return noise(0.5).bandpass((700, 3200, 1800), 2).decay(2.5, attack=0.02) + thump(0.08, 140) * 0.5


@recipe()
def firework():
    crackle = scatter(0.8, 45, lambda: noise(0.015).highpass(2500).decay())
    return (thump(0.3, 70) + noise(0.3).lowpass((6000, 500)).decay()).drive(3) + crackle.at(0.25) * 0.6


@recipe(0.6)
def clang():
    return ring(0.4, 620, (1.59, 2.3, 3.7)) + noise(0.02).highpass(2000).decay() * 0.6
