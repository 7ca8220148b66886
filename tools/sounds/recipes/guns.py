"""Firearms, ray guns and the bow."""

from synth import *


def gunshot(length, body, brightness):
    """A crack, a blow at `body` Hz and a rumbling tail."""
    crack = noise(0.03).highpass(1800).decay(4)
    blast = noise(length * 0.6).lowpass((brightness, 900, 300)).decay(5)
    tail = noise(length).lowpass((1400, 200)).decay(3, attack=0.02)
    return (crack * 0.8 + blast + thump(length * 0.45, body) * 0.8).drive(3) + tail * 0.25


def clack(frequency):
    return noise(0.05).bandpass(frequency, 5).decay(6)


@recipe()
def pistol_1():
    return gunshot(0.32, 130, 7000)


@recipe()
def pistol_2():
    return gunshot(0.3, 150, 8000)


@recipe()
def revolver():
    return gunshot(0.5, 90, 6000).echo(0.11, 0.2, 2)


@recipe(0.75)
def rapid_1():
    return gunshot(0.17, 170, 8000) + clack(2600).at(0.04) * 0.25


@recipe(0.75)
def rapid_2():
    return gunshot(0.17, 190, 7000) + clack(2300).at(0.04) * 0.25


@recipe(0.9)
def shotgun():
    return gunshot(0.6, 65, 4500) + clack(1500).at(0.36) * 0.4 + clack(2100).at(0.48) * 0.45


@recipe(0.9)
def rifle():
    return gunshot(0.45, 100, 10000).echo(0.17, 0.25, 2)


@recipe(0.6)
def laser():
    return (saw(0.25, (2600, 600, 180)) + square(0.25, (2640, 620, 170)) * 0.5).lowpass(5000).decay(3).echo(0.06, 0.3, 2)


@recipe(0.5)
def heat_ray():
    return (saw(0.3, (300, 900, 760)).tremolo(55, 0.8) + noise(0.3).highpass(4000) * 0.3).lowpass(6000).decay(2, 0.01)


@recipe()
def plasma():
    return (saw(0.6, (900, 140, 50)).tremolo((70, 14), 0.7).lowpass((5000, 300), 4).decay(3) + thump(0.4, 55)).drive(2)


@recipe()
def rail():
    return gunshot(0.4, 80, 9000) + saw(0.5, (4200, 500, 120)).lowpass(6000).decay(4) * 0.6


@recipe(0.75)
def punch():
    return clack(1400) + thump(0.14, 160) + bubble(0.08, 420).at(0.03) * 0.7 + clack(2800).at(0.09) * 0.4


@recipe(0.7)
def air_gun():
    return noise(0.16).bandpass((4500, 1500), 1).decay(5) + thump(0.09, 220) * 0.8 + ring(0.2, 1900, (1.6,)) * 0.15


@recipe(0.7)
def bow():
    string = saw(0.3, (190, 140, 135)).lowpass((2600, 300), 2).decay(5)
    return string + noise(0.3).bandpass((900, 2800)).swell(0.2) * 0.35


def ricochet(start, end):
    whine = noise(0.4).bandpass((start, end), 40) + sine(0.4, (start, end)).tremolo(80) * 0.5
    return whine.decay(3, attack=0.01) + clack(3000)


@recipe(0.4)
def ricochet_1():
    return ricochet(4200, 1500)


@recipe(0.4)
def ricochet_2():
    return ricochet(3100, 900)
