"""A human's voice."""

from synth import *


@recipe(0.7)
def yelp():
    """An "ow": two resonances that close together over a falling note."""
    cords = saw(0.42, (170, 250, 215, 135)).tremolo(9, 0.2)
    return (cords.bandpass((780, 760, 520, 340), 5) + cords.bandpass((1300, 1200, 920, 700), 6) * 0.6).swell(0.2)
