#!/usr/bin/python3
"""The web edition's faces, Liberation Sans cut down to a list of letters (app/web_faces.cmake),
hold every letter of every language: each translation's texts, the Russian sources and each
language's alphabet (alphabets.txt). A letter cut away would be drawn from no face at all in the
browser.
   test_web_faces.py TRANSLATIONS ALPHABETS FACE.ttf..."""
import glob
import os
import sys
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont


def letters(translations, alphabets):
    found = {}
    with open(alphabets, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                code, _, text = line.partition(" ")
                found.setdefault(code, set()).update(text)
    for path in glob.glob(os.path.join(translations, "sound-interference_*.ts")):
        code = os.path.basename(path)[len("sound-interference_"):-3]
        for message in ElementTree.parse(path).iter("message"):
            found.setdefault("ru", set()).update(message.findtext("source") or "")
            found.setdefault(code, set()).update(message.findtext("translation") or "")
    return found


def main(translations, alphabets, faces):
    wanted = letters(translations, alphabets)
    failed = False
    for face in faces:
        cmap = TTFont(face).getBestCmap()
        for code, chars in sorted(wanted.items()):
            missing = "".join(sorted(c for c in chars if c > " " and ord(c) not in cmap))
            if missing:
                print(f"FAIL: {os.path.basename(face)} has no glyph for {missing!r} ({code})")
                failed = True
    if len(wanted) < 7:
        print(f"FAIL: letters of {sorted(wanted)} only, not of Russian, English and five more")
        failed = True
    if not failed:
        print(f"{len(faces)} faces hold every letter of {', '.join(sorted(wanted))}")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
