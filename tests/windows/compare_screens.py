#!/usr/bin/python3
"""Compares pictures of the three screens with the Linux ones: each must be close to its own
and far from the other two. The pictures are compared in 8 x 8 cells of mean grey, so that
glyph edges drawn by another rasteriser count little and a moved or missing widget counts much.
   compare_screens.py REFERENCES SHOTS [SCREEN...]
(title.png, procedure.png, experiment.png in REFERENCES; in SHOTS those of the SCREENs given,
all three by default)"""
import sys

import numpy as np
from PIL import Image

SCREENS = ["title", "procedure", "experiment"]
# Share of cells whose grey differs by more than 24 levels. The experiment picture on Linux was
# taken with the generator on, so its own share is a few percent; another screen is over 20 %.
OWN_LIMIT = 0.07


def cells(path):
    grey = np.asarray(Image.open(path).convert("L"), dtype=float)
    h, w = grey.shape[0] // 8 * 8, grey.shape[1] // 8 * 8
    return grey[:h, :w].reshape(h // 8, 8, w // 8, 8).mean(axis=(1, 3))


def main():
    references, shots = sys.argv[1], sys.argv[2]
    ref = {s: cells(f"{references}/{s}.png") for s in SCREENS}
    ok = True
    for s in sys.argv[3:] or SCREENS:
        shot = cells(f"{shots}/{s}.png")
        shares = {r: float((np.abs(shot - ref[r]) > 24).mean()) for r in SCREENS}
        print(s, " ".join(f"{r}={v:.3f}" for r, v in shares.items()))
        if shares[s] > OWN_LIMIT or min(shares, key=shares.get) != s:
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
