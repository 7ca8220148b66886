#!/usr/bin/env python3
"""Writes assets/sounds/SUBJECT/NAME.wav for each recipe NAME in recipes/SUBJECT.py.

Usage: tools/sounds/make.py [SUBJECT ...]    (every subject when none is named)
"""

import runpy
import sys
from pathlib import Path

sys.dont_write_bytecode = True
import synth

HERE = Path(__file__).resolve().parent


def make(subject):
    folder = HERE.parents[1] / "assets" / "sounds" / subject
    recipes = runpy.run_path(HERE / "recipes" / f"{subject}.py")
    folder.mkdir(parents=True, exist_ok=True)
    for name, function in recipes.items():
        if hasattr(function, "peak"):
            synth.chance.seed(f"{subject}/{name}")
            sound = function().normalised(function.peak)
            sound.save(folder / f"{name}.wav")
            print(f"{subject}/{name}: {len(sound.samples) / synth.RATE:.2f} s")


if __name__ == "__main__":
    for subject in sys.argv[1:] or sorted(path.stem for path in (HERE / "recipes").glob("*.py")):
        make(subject)
