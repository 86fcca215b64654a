#!/usr/bin/python3
"""Writes the SVG source of a picture with lettering in one language: each Russian line of the
source is replaced by its translation from that language's .ts (context "Pictures"), and a line
that would run wider than its room is drawn smaller, so that it stays whole.
   lettering.py SOURCE.svg TRANSLATION.ts > OUTPUT.svg
Needs fontTools (python3-fonttools) and Liberation Sans (fonts-liberation2), which the picture
is drawn with."""
import re
import sys
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont

FACE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
# The room of each line in the picture's pixels: the title's width less its shadow and edge; the
# heading's from its start to above the right-hand screen, whose frame stands higher.
ROOM = {"Интерференция": 286, "звуковых волн": 286, "ГЕНЕРАТОР ЗВУКОВОЙ": 172}


def translations(ts):
    found = {}
    for context in ElementTree.parse(ts).iter("context"):
        if context.findtext("name") != "Pictures":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") == "unfinished" \
                    or not (translation.text or "").strip():
                sys.exit(f"{ts}: '{message.findtext('source')}' of the pictures is not translated")
            found[message.findtext("source")] = translation.text
    return found


def width(face, text, size, spacing):
    """The advance of text in pixels, at size with letter-spacing after each letter."""
    cmap = face.getBestCmap()
    metrics = face["hmtx"].metrics
    units = face["head"].unitsPerEm
    return sum(metrics[cmap[ord(c)]][0] for c in text) * size / units + spacing * len(text)


def main(source, ts):
    svg = open(source, encoding="utf-8").read()
    face = TTFont(FACE)
    lines = {r: t for r, t in translations(ts).items() if f">{r}</text>" in svg}
    if not lines:
        sys.exit(f"{source}: no lettering to translate")

    def attribute(name, attributes, before):
        """The element's own, or else that of the nearest group before it."""
        own = re.search(name + r'="([\d.]+)"', attributes)
        groups = re.findall(r"<g [^>]*" + name + r'="([\d.]+)"', before)
        return float(own.group(1)) if own else float(groups[-1]) if groups else 0.0

    def elements(russian):
        return re.compile(r"<text([^>]*)>" + re.escape(russian) + "</text>")

    # The lines of a picture keep one size: all drawn as much smaller as the widest needs.
    scale = 1.0
    for russian, text in lines.items():
        m = elements(russian).search(svg)
        wide = width(face, text, attribute("font-size", m.group(1), svg[:m.start()]),
                     attribute("letter-spacing", m.group(1), svg[:m.start()]))
        scale = min(scale, ROOM[russian] / wide)
    out = svg
    for russian, text in lines.items():
        def replace(m):
            attributes = m.group(1)
            if scale < 1.0:
                size = attribute("font-size", attributes, m.string[:m.start()])
                attributes += f' font-size="{size * scale:.2f}"'
            escaped = text.replace("&", "&amp;").replace("<", "&lt;")
            return f"<text{attributes}>{escaped}</text>"
        out = elements(russian).sub(replace, out)
    sys.stdout.write(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
