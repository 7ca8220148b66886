"""Paint guns and beam weapons."""

from synth import *


def air_shot(length, frequency):
    return thump(length * 0.6, frequency) + noise(length).bandpass((4500, 1200), 1.5).decay(5) * 0.7


@recipe(0.6)
def paint_pop():
    return air_shot(0.12, 260)


@recipe(0.8)
def paint_thump():
    return air_shot(0.35, 110).drive(2)


@recipe(0.5)
def splat():
    return noise(0.14).bandpass((2200, 500), 3).decay(4) + bubble(0.06, 300) * 0.6


@recipe(0.45)
def push_loop():
    return (triangle(0.6, 110).tremolo(12, 0.7) + sine(0.6, 330).tremolo(6) * 0.4).looped()


@recipe(0.4)
def cutting_loop():
    return (saw(0.6, 220).bandpass(1800) + noise(0.6).highpass(4000).tremolo(30, 0.8) * 0.5).looped()


@recipe(0.5)
def pulse_loop():
    return (square(0.6, 70).lowpass(600, 3).tremolo(8, 0.9) + sine(0.6, 560).tremolo(16, 1) * 0.3).looped()


@recipe(0.95)
def thunder():
    crack = scatter(0.15, 14, lambda: noise(0.03).highpass(1500).decay(3))
    return (crack + noise(1.3).lowpass((3000, 300, 90)).tremolo(9, 0.5).decay(3)).drive(3)
