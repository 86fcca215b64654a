#!/usr/bin/python3
"""The menu entry and the AppStream data speak every language the program comes in: for each
code of translations/languages.txt the entry has its Name, GenericName, Comment and Keywords,
and the AppStream file its name, summary and a line in <languages>; Russian, the program's own,
is the entry's unmarked text.
   check_languages.py LANGUAGES DESKTOP_ENTRY METAINFO"""
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main(languages, desktop, metainfo):
    codes = [line.strip() for line in open(languages, encoding="utf-8")
             if line.strip() and not line.startswith("#")]
    keys = {}
    for line in open(desktop, encoding="utf-8"):
        if "=" in line:
            key, _, value = line.rstrip("\n").partition("=")
            keys[key] = value
    root = ElementTree.parse(metainfo).getroot()
    missing = []
    for code in codes:
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            if not keys.get(f"{key}[{code}]"):
                missing.append(f"{desktop}: {key}[{code}]")
        for element in ("name", "summary"):
            if not any(e.get(LANG) == code and (e.text or "").strip()
                       for e in root.findall(element)):
                missing.append(f"{metainfo}: <{element} xml:lang=\"{code}\">")
        if code not in [e.text for e in root.iter("lang")]:
            missing.append(f"{metainfo}: <lang>{code}</lang>")
    for text in missing:
        print(f"FAIL: no {text}")
    if not missing:
        print(f"the menu entry and the AppStream data speak ru and {', '.join(codes)}")
    return 1 if missing else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
