#!/usr/bin/python3
"""Writes the pseudo-language of the tests: every text of the program 40 % longer than the
Russian it is written in, with accented letters, so that a text that the layout would cut
shows before a translator meets it. Each word grows by its own letters, so that lines still
break between words; placeholders (%1), digits and signs stay as they are.
   pseudo_language.py SOURCE.ts OUTPUT.ts
(SOURCE: any translation; only its source texts are read)."""
import math
import re
import sys
import xml.etree.ElementTree as ElementTree

GROWTH = 1.4
ACCENTED = str.maketrans(
    "аеиоуыэіжзчАЕИОУЫЭІЖЗЧaeiouycnAEIOUYCN",
    "ӓёйӧӱӹӭїӝӟӵӒЁЙӦӰӸӬЇӜӞӴåéîöüýçñÅÉÎÖÜÝÇÑ")
WORD = re.compile(r"[^\W\d_]+")


def pseudo(text):
    """text, 40 % longer: the letters the text lacks are shared among its words by their length,
    each word repeating its own letters."""
    words = list(WORD.finditer(text))
    letters = sum(len(w.group(0)) for w in words)
    if letters == 0:
        return text
    extra = math.ceil(len(text) * GROWTH) - len(text)
    out, at, given = [], 0, 0
    for i, w in enumerate(words):
        word = w.group(0)
        more = extra - given if i == len(words) - 1 else round(extra * len(word) / letters)
        given += more
        grown = (word * (2 + more // len(word)))[:len(word) + more]
        out += [text[at:w.start()], grown.translate(ACCENTED)]
        at = w.end()
    return "".join(out) + text[at:]


def main(source, output):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", "eo")
    for message in root.iter("message"):
        translation = message.find("translation")
        translation.text = pseudo(message.findtext("source"))
        translation.attrib.clear()
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
