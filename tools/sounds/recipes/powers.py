"""Superpowers."""

from synth import *


def crackle():
    return noise(0.02).highpass(chance.uniform(1500, 4000)).decay(4)


@recipe(0.55)
def beam_loop():
    chord = mix(saw(1.1, pitch) for pitch in (110, 111, 165, 220)).lowpass(1400, 2)
    return (chord + sine(1.1, 880).tremolo(12, 0.8) * 0.25 + noise(1.1).highpass(4000) * 0.12).looped()


@recipe(0.6)
def lightning_loop():
    buzz = square(1.1, 60).highpass(300).tremolo(17, 0.8).tremolo(7, 0.5)
    return (buzz * 0.6 + mix(crackle().at(chance.uniform(0, 1.05)) for _ in range(70))).drive(2).looped()


@recipe(0.5)
def magic_loop():
    chord = mix(triangle(1.1, pitch).tremolo(3 + i, 0.7) for i, pitch in enumerate((260, 390, 520, 650, 1040)))
    return (chord + noise(1.1).bandpass(5000, 3) * 0.5).looped()


@recipe(0.75)
def breath_loop():
    return (noise(1.3).lowpass(900) + saw(1.3, 50).lowpass(300).tremolo(20, 0.6) * 0.6).drive(2.5).looped()


@recipe(0.45)
def saw_loop():
    return (saw(0.7, 420).tremolo(60, 0.6) + saw(0.7, 70) * 0.6 + noise(0.7).bandpass(3800, 4) * 0.6).looped()


@recipe(0.7)
def fireball():
    return noise(0.5).bandpass((500, 1800, 300), 1.2).decay(2.5, attack=0.03) + thump(0.25, 80) * 0.7


@recipe(0.55)
def ice_charge():
    rise = (sine(5, (220, 1500)) + triangle(5, (330, 2250)) * 0.4).tremolo((4, 24), 0.7)
    return (rise + noise(5).bandpass((800, 6000), 4) * 0.8).swell(0.96)


@recipe(0.6)
def chime():
    return mix(ring(0.5, pitch, (2, 3)).at(0.06 * i) for i, pitch in enumerate((523, 659, 784, 1047)))


@recipe(0.5)
def gumball():
    return bubble(0.08, 420) + noise(0.02).bandpass(2000).decay(4) * 0.4


@recipe(0.55)
def star():
    return noise(0.3).bandpass((4500, 2000), 4).tremolo(38, 0.9).decay(2) + ring(0.25, 2600, (1.5,)) * 0.25


@recipe(0.95)
def punch():
    return (thump(0.35, 60) + noise(0.12).lowpass((5000, 500)).decay(4)).drive(4)


@recipe(0.6)
def spring():
    return triangle(0.5, (140, 420, 300, 380, 320, 350)).tremolo(26, 0.6).decay(2.5)


@recipe(0.75)
def grow():
    creak = saw(0.45, (40, 130)).bandpass((300, 900), 5).swell(0.7)
    return creak + noise(0.7).highpass(2500).swell(0.5) * 0.4 + thump(0.3, 70).at(0.25)


@recipe(0.75)
def chord():
    return mix(saw(0.8, pitch) for pitch in (82, 123, 165, 166)).drive(6).lowpass((4000, 900)).decay(2)


@recipe(0.7)
def suit():
    clanks = mix(ring(0.25, pitch, (2.4, 3.9)).at(0.09 * i) for i, pitch in enumerate((300, 380, 240)))
    return clanks + noise(0.4).highpass(3000).decay(3, attack=0.03).at(0.25) * 0.4
