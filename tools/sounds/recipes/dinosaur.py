"""The dinosaur's voice and tread."""

from synth import *


@recipe()
def roar():
    throat = (saw(1.3, (70, 125, 110, 55)) + saw(1.3, (104, 190, 160, 80)) * 0.7).tremolo((38, 22), 0.7)
    voice = throat.bandpass((350, 850, 700, 300), 2.5) + throat.lowpass(260) * 0.6
    breath = noise(1.3).bandpass((700, 1700, 1300, 500), 2).tremolo((44, 25), 0.6)
    return (voice + breath * 0.45).drive(3).swell(0.25).echo(0.13, 0.25, 2)


@recipe(0.8)
def stomp():
    return (thump(0.28, 52) + noise(0.16).lowpass(420).decay(5) * 0.6).drive(1.6)
