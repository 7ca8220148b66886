"""Things knocking together and breaking, by material."""

from synth import *


def knock(frequency):
    return noise(0.04).bandpass(frequency, 1.5).decay(6)


def pebble():
    return noise(chance.uniform(0.02, 0.06)).bandpass(chance.uniform(400, 2400), 3).decay(5)


def tinkle():
    return ring(chance.uniform(0.06, 0.2), chance.uniform(2200, 5200), (1.47, 2.03))


@recipe(0.7)
def flesh_1():
    return thump(0.15, 85) + noise(0.09).lowpass((2400, 400)).decay(5) * 0.8


@recipe(0.7)
def flesh_2():
    return thump(0.13, 110) + noise(0.1).lowpass((3200, 500)).decay(6) * 0.9


@recipe(0.7)
def wood_1():
    return ring(0.16, 190, (1.9, 3.1, 4.6)) + knock(1100)


@recipe(0.7)
def wood_2():
    return ring(0.13, 260, (1.7, 2.9, 4.2)) + knock(1500)


@recipe(0.6)
def metal_1():
    return ring(0.5, 520, (2.32, 3.01, 4.25, 6.63)) + knock(3500)


@recipe(0.6)
def metal_2():
    return ring(0.35, 830, (1.58, 2.76, 3.9, 5.4)) + knock(4500)


@recipe(0.7)
def drum():
    return ring(0.5, 115, (1.59, 2.3, 3.6, 5.9, 8.1)).tremolo(17, 0.3) + knock(1800) * 0.8


@recipe(0.7)
def stone_1():
    return thump(0.09, 140) * 0.7 + knock(1700) + scatter(0.12, 4, pebble) * 0.4


@recipe(0.7)
def stone_2():
    return thump(0.1, 110) * 0.7 + knock(1200) + scatter(0.15, 5, pebble) * 0.4


@recipe(0.5)
def glass():
    return ring(0.3, 2300, (1.52, 2.4, 3.3)) + knock(6000) * 0.6


@recipe(0.6)
def rubber():
    return sine(0.22, (110, 210, 170)).decay(4) + ring(0.25, 640, (1.5, 2.1)) * 0.15 + knock(700) * 0.4


@recipe(0.7)
def thud():
    return thump(0.2, 60) + noise(0.12).lowpass(500).decay(5) * 0.6


@recipe(0.7)
def shatter():
    return noise(0.2).highpass(2800).decay(6) + scatter(0.55, 36, tinkle) * 0.9


@recipe()
def splinter():
    crackle = scatter(0.28, 22, lambda: ring(0.04, chance.uniform(350, 1500), (2.3,)) + knock(2400))
    return (crackle + thump(0.15, 100) * 0.7).drive(1.8)


@recipe(0.8)
def crumble():
    return thump(0.25, 60) * 0.9 + noise(0.55).lowpass((900, 180)).decay(4) * 0.8 + scatter(0.55, 34, pebble) * 0.7


@recipe(0.55)
def plastic():
    return ring(0.09, 340, (2.1, 3.4)) + knock(900) * 1.4


@recipe(0.3)
def clack_1():
    return ring(0.08, 620, (1.8, 3.3)) * 0.6 + knock(2200) + thump(0.07, 130) * 0.6


@recipe(0.3)
def clack_2():
    return ring(0.07, 780, (1.6, 2.9)) * 0.6 + knock(2800) + thump(0.06, 150) * 0.6


@recipe(0.6)
def cloth_1():
    return thump(0.13, 75) * 0.7 + noise(0.13).lowpass((900, 300)).decay(4, attack=0.008) * 1.5


@recipe(0.6)
def cloth_2():
    return thump(0.11, 95) * 0.7 + noise(0.12).lowpass((1200, 350)).decay(4, attack=0.008) * 1.5


@recipe(0.6)
def bell():
    return ring(1.3, 620, (2, 2.4, 3, 4.5)).tremolo(4, 0.2) + knock(4000) * 0.5
