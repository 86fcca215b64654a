#!/usr/bin/python3
"""Whether a picture of the window's client area at a device pixel ratio of 2 (1984 x 1338, the
title screen) is drawn sharp: its text at the screen's full resolution, not blown up from scale 1
(where every square of four pixels would be one colour), and the wave figure pixel for pixel its
picture of twice the size. Prints what it found; exit status 0 when sharp, 1 when not.
   sharp_at_2x.py SHOT RESOURCES"""
import sys

import numpy as np
from PIL import Image


def main():
    shot = np.asarray(Image.open(sys.argv[1]).convert("RGB")).astype(int)
    resources = sys.argv[2]
    # "Лабораторная работа": Label1, 215 x 24 at 144,16 in the layout.
    text = shot[2 * 16:2 * 40, 2 * 144:2 * 359]
    blocks = text.reshape(24, 2, 215, 2, 3)
    mixed = int((blocks.max(axis=(1, 3)) != blocks.min(axis=(1, 3))).any(axis=-1).sum())
    print(f"text: {mixed} of {24 * 215} squares of four pixels are not of one colour")
    # The wave figure: Image2 at 37,13 in GroupBox2 at 8,104.
    source = np.asarray(Image.open(f"{resources}/waves@2x.png").convert("RGB")).astype(int)
    h, w = source.shape[:2]
    figure = shot[2 * 117:2 * 117 + h, 2 * 45:2 * 45 + w]
    differing = int((np.abs(figure - source).max(axis=-1) > 2).sum())
    print(f"wave figure: {differing} of {w * h} pixels differ from waves@2x.png")
    return 0 if mixed > 200 and differing == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
