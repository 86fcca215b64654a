#!/usr/bin/python3
"""Writes a stand-in for Arial, which every Windows has and wine does not: Liberation Sans, drawn
to Arial's metrics, under the family name Arial, its four faces in the files Windows keeps
Arial's in. A renamed copy, not a substitute: Qt's font database then lists Arial itself, as on
Windows, and takes no other face in its place.
   arial_stand_in.py FONTS_FOLDER"""
import sys

from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/liberation2/LiberationSans-{}.ttf"
# Liberation's face, Windows's file, the style's name, the PostScript name.
FACES = [
    ("Regular", "arial.ttf", "Regular", "ArialMT"),
    ("Bold", "arialbd.ttf", "Bold", "Arial-BoldMT"),
    ("Italic", "ariali.ttf", "Italic", "Arial-ItalicMT"),
    ("BoldItalic", "arialbi.ttf", "Bold Italic", "Arial-BoldItalicMT"),
]
# Family, style, unique name, full name, PostScript name; and the typographic family and style,
# which would otherwise still say Liberation.
NAMES = (1, 2, 3, 4, 6, 16, 17)


def main():
    folder = sys.argv[1]
    for source, target, style, postscript in FACES:
        font = TTFont(SOURCE.format(source))
        table = font["name"]
        for name_id in NAMES:
            table.removeNames(nameID=name_id)
        full = "Arial" if style == "Regular" else f"Arial {style}"
        for name_id, text in ((1, "Arial"), (2, style), (3, f"{full} (stand-in)"), (4, full),
                              (6, postscript)):
            table.setName(text, name_id, 3, 1, 0x409)  # Windows, Unicode, English (US)
            table.setName(text, name_id, 1, 0, 0)  # Macintosh, Roman, English
        font.save(f"{folder}/{target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
