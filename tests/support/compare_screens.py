#!/usr/bin/python3
"""Compares pictures of the three screens with the Linux ones: each must be close to its own
and far from the other two. The pictures are compared in 8 x 8 cells of mean grey, so that
glyph edges drawn by another rasteriser count little and a moved or missing widget counts much.
   compare_screens.py REFERENCES SHOTS [SCREEN...]
(title.png, procedure.png, experiment.png in REFERENCES; in SHOTS those of the SCREENs given,
all three by default)."""
import sys

import numpy as np
from PIL import Image

SCREENS = ["title", "procedure", "experiment"]
# Share of cells whose grey differs by more than 24 levels. The experiment picture on Linux was
# taken with the generator on, so its own share is a few percent; another screen is over 20 %.
OWN_LIMIT = 0.07


def cells(picture):
    """picture: a file name or an RGB array."""
    image = Image.open(picture) if isinstance(picture, str) else Image.fromarray(picture)
    grey = np.asarray(image.convert("L"), dtype=float)
    h, w = grey.shape[0] // 8 * 8, grey.shape[1] // 8 * 8
    return grey[:h, :w].reshape(h // 8, 8, w // 8, 8).mean(axis=(1, 3))


def shares(picture, references):
    """The share of differing cells between picture and each reference: references maps a
    screen's name to its picture (a file name or an RGB array)."""
    shot = cells(picture)
    return {r: float((np.abs(shot - cells(ref)) > 24).mean()) for r, ref in references.items()}


def matches(references, shots):
    """references: the folder of the Linux pictures; shots: screen name to file or array, for
    the screens to compare."""
    ref = {s: f"{references}/{s}.png" for s in SCREENS}
    ok = True
    for s, picture in shots.items():
        differs = shares(picture, ref)
        print(s, " ".join(f"{r}={v:.3f}" for r, v in differs.items()))
        if differs[s] > OWN_LIMIT or min(differs, key=differs.get) != s:
            ok = False
    return ok


def main():
    args = sys.argv[1:]
    references, shots = args[0], args[1]
    screens = args[2:] or SCREENS
    return 0 if matches(references, {s: f"{shots}/{s}.png" for s in screens}) else 1


if __name__ == "__main__":
    sys.exit(main())
