"""Engines, motors and mechanisms."""

from synth import *


def click(frequency):
    return noise(0.025).bandpass(frequency, 3).decay(6)


def clank(frequency):
    return ring(0.22, frequency, (1.6, 2.7, 4.1)) + click(frequency * 5)


def steady(length, count, beat):
    """`count` sounds made by `beat()`, evenly spaced."""
    return mix(beat().at(length * i / count) for i in range(count))


@recipe(0.4)
def car_engine():
    cylinders = saw(1.1, 60) + square(1.1, 90) * 0.4 + noise(1.1) * 0.3
    return cylinders.lowpass(650, 2).tremolo(30, 0.6).drive(2).looped()


@recipe(0.45)
def tank_engine():
    diesel = (saw(1.1, 40) + noise(1.1) * 0.6).lowpass(380, 2).tremolo(10, 0.6).drive(2.5).looped()
    return diesel + steady(1, 8, lambda: click(chance.uniform(1300, 2100))) * 0.6


@recipe(0.3)
def motor():
    whine = sine(1.1, 440) * 0.2 + triangle(1.1, 660) * 0.1
    return (saw(1.1, 110).lowpass(700) + whine).tremolo(20, 0.25).looped()


@recipe(0.35)
def whirl():
    return (noise(1.1).bandpass(520, 2).tremolo(8, 0.95) + saw(1.1, 80).lowpass(400) * 0.3).looped()


@recipe(0.5)
def jet():
    return (noise(1.1).lowpass(330).drive(2) + noise(1.1).bandpass(2100, 0.8).tremolo(30, 0.4) * 0.4).looped()


@recipe(0.2)
def tractor_beam():
    return (sine(1.1, 330) + sine(1.1, 336) + triangle(1.1, 495).tremolo(10, 0.8) * 0.5).looped()


@recipe(0.6)
def hydraulics():
    pump = saw(0.75, (70, 130, 120, 90)).lowpass(600, 2).swell(0.3)
    return clank(210) * 0.6 + pump + noise(0.75).highpass(3500).swell(0.15) * 0.35


@recipe(0.7)
def air_ram():
    return thump(0.15, 90) + noise(0.3).bandpass((1500, 4500), 1).decay(4) * 0.8 + clank(340).at(0.1) * 0.5


@recipe(0.55)
def grapple():
    ratchet = steady(0.28, 11, lambda: click(2600)).at(0.04)
    return thump(0.1, 150) + noise(0.2).bandpass((3000, 700), 3).decay(3) * 0.7 + ratchet * 0.5


@recipe(0.45)
def switch():
    return click(1800) + (click(900) + thump(0.06, 160) * 0.6).at(0.05)


@recipe(0.8)
def crumple():
    buckling = scatter(0.3, 14, lambda: clank(chance.uniform(140, 620)))
    return (buckling + thump(0.2, 70) + noise(0.25).bandpass(2400, 1).decay(5) * 0.5).drive(2)
