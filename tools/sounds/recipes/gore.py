"""What happens to bodies."""

from synth import *


def blob():
    return bubble(chance.uniform(0.03, 0.07), chance.uniform(180, 700))


def wet(length, sweep):
    return noise(length).bandpass(sweep, 5).tremolo((45, 22), 0.8).decay(3, attack=0.005)


@recipe(0.7)
def squelch_1():
    return wet(0.26, (500, 1900, 600)) + scatter(0.2, 6, blob) * 0.5 + thump(0.1, 95) * 0.5


@recipe(0.7)
def squelch_2():
    return wet(0.22, (2100, 500, 900)) + scatter(0.18, 5, blob) * 0.5 + thump(0.1, 120) * 0.5


@recipe(0.8)
def bone_crack():
    splinters = scatter(0.09, 8, lambda: noise(0.02).bandpass(chance.uniform(1200, 3800), 4).decay(5))
    return (splinters + ring(0.07, 620, (2.2,)) * 0.4 + thump(0.1, 130) * 0.3).drive(2)


@recipe(0.8)
def tear():
    return noise(0.3).bandpass((700, 2600), 2).tremolo((35, 90), 1).swell(0.6) + wet(0.2, (1500, 400)).at(0.2) + blob().at(0.22)


@recipe()
def burst():
    return (thump(0.22, 70) + wet(0.45, (2400, 700, 300)) + noise(0.1).lowpass(3500).decay(5)).drive(2) + scatter(0.5, 14, blob) * 0.5


@recipe(0.7)
def rip():
    return noise(0.3).bandpass((900, 3200), 1.2).tremolo((45, 120), 1).swell(0.7) + thump(0.1, 120).at(0.22) * 0.5
