"""Air, water, fire and electricity."""

from synth import *


def droplet():
    return bubble(chance.uniform(0.03, 0.08), chance.uniform(450, 1500))


def crackle():
    return noise(0.012).bandpass(chance.uniform(1200, 5000)).decay()


@recipe(0.5)
def whoosh():
    return noise(0.32).bandpass((350, 1700, 500), 2.5).swell(0.45)


@recipe(0.7)
def splash():
    spray = noise(0.55).bandpass((1200, 3500, 2200), 0.9).decay(4, attack=0.025)
    return bubble(0.14, 130) * 0.7 + spray + scatter(0.5, 16, droplet).at(0.06) * 0.45


@recipe(0.7)
def ignite():
    return noise(0.6).lowpass((250, 2200, 400), 1.5).swell(0.2) + scatter(0.6, 14, crackle) * 0.4


@recipe(0.5)
def fire_loop():
    crackles = mix((crackle() * chance.random()).at(chance.uniform(0, 1.55)) for _ in range(40))
    return (noise(1.6).lowpass(420).tremolo(5, 0.3) + crackles * 1.2).looped()


@recipe(0.45)
def sizzle():
    return noise(0.7).highpass(3800).decay(2, attack=0.03) + scatter(0.6, 30, crackle) * 0.7


@recipe(0.6)
def zap():
    arc = saw(0.35, (140, 95, 170, 80)).highpass(500) + noise(0.35).highpass(2500).tremolo((90, 40), 1) * 0.8
    return (arc + scatter(0.3, 14, crackle)).drive(3).decay(2)


def throughout(length, count, grain):
    """`count` sounds made by `grain()`, at any time and level."""
    return mix((grain() * chance.uniform(0.3, 1)).at(chance.uniform(0, length)) for _ in range(count))


def gloop():
    return bubble(chance.uniform(0.14, 0.26), chance.uniform(70, 170))


@recipe(0.22)
def water_loop():
    return (noise(3.1).bandpass(650, 0.8).tremolo(2 / 3, 0.8) + throughout(2.9, 14, droplet) * 0.25).looped()


@recipe(0.5)
def lava_loop():
    return (noise(3.1).lowpass(140) * 3 + throughout(2.8, 9, gloop) * 0.7 + throughout(3, 16, crackle) * 0.3).looped()


@recipe(0.25)
def acid_loop():
    return (noise(2.1).highpass(5000).tremolo(3, 0.3) * 0.3 + throughout(2, 44, droplet) * 0.6).looped()


@recipe(0.75)
def lava_splash():
    return bubble(0.26, 75) + scatter(0.4, 4, gloop).at(0.1) * 0.5 + sizzle().normalised(0.35)


@recipe(0.7)
def acid_splash():
    return splash().normalised() + sizzle().normalised(0.7).at(0.12)
