#!/usr/bin/python3
"""The program's texts that stand outside its C++ sources, translated in the same .ts files as the
rest: the menu entry's and the AppStream file's names and summaries (context "DesktopEntry"), the
web page's texts (context "WebPage") and each language's own name (context "LanguageChoice").
Their Russian stands where it is used: in packaging/'s menu entry and AppStream file, and in the
Russian entry of the page's text table (packaging/web/index.html); the other languages' lines are
written from the .ts of each code of translations/languages.txt. A text not yet translated is
left out (the menu entry and the AppStream file then show the Russian or the unmarked text), or
on the page shows the Russian, as Qt shows an untranslated text.

    outside_texts.py [--translations DIR] sources OUT.cpp       the Russian texts, for lupdate
    outside_texts.py [--translations DIR] desktop TEMPLATE OUT   the menu entry
    outside_texts.py [--translations DIR] metainfo TEMPLATE OUT  the AppStream file
    outside_texts.py [--translations DIR] names OUT.inc          the languages by their own names

web-pack.py fills the page's table with translated_page()."""
import argparse
import html
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))
TRANSLATIONS = os.path.join(TOP, "translations")
PACKAGING = os.path.join(TOP, "packaging")
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# AppStream's elements, by the key of their text: the name is the menu entry's.
METAINFO_KEYS = {"name": "Name", "summary": "Summary"}
# Russian's own name, in the title screen's menu of languages; each translation gives its own.
OWN_NAME = ("LanguageChoice", "Русский", "The name of this language, as its speakers write it")
TABLE = re.compile(r'(<script type="application/json" id="texts">\n)(.*?)(\n</script>)', re.S)


def codes(folder):
    """The translations' codes, in the order of languages.txt."""
    with open(os.path.join(folder, "languages.txt"), encoding="utf-8") as f:
        return [line.strip() for line in f if re.match(r"[a-z]", line)]


def translations(folder, code):
    """(context, source, comment) to its translation, finished or not; none where empty."""
    found = {}
    root = ElementTree.parse(os.path.join(folder, "sound-interference_%s.ts" % code)).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            if translation.text:
                key = (name, message.findtext("source"), message.findtext("comment") or "")
                found[key] = translation.text
    return found


def finished_percent(folder, code):
    root = ElementTree.parse(os.path.join(folder, "sound-interference_%s.ts" % code)).getroot()
    states = [m.find("translation").get("type") for m in root.iter("message")]
    states = [s for s in states if s not in ("vanished", "obsolete")]
    return 100 * sum(1 for s in states if s is None) // max(len(states), 1)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def desktop_texts(template):
    """(key, Russian) of the menu entry's translatable lines."""
    for line in template.splitlines():
        key, equals, value = line.partition("=")
        if equals and key in DESKTOP_KEYS:
            yield key, value


METAINFO_LINE = re.compile(r'^(\s*)<(%s) xml:lang="ru">(.*)</\2>$' % "|".join(METAINFO_KEYS))


def metainfo_texts(template):
    for line in template.splitlines():
        found = METAINFO_LINE.match(line)
        if found:
            yield METAINFO_KEYS[found.group(2)], html.unescape(found.group(3))


def page_russian(page):
    found = TABLE.search(page)
    if not found:
        sys.exit("outside_texts: the page has no text table")
    return json.loads(found.group(2))["ru"]


def sources(_, out):
    """A C++ file for lupdate alone (never compiled): every Russian text, by context and key."""
    texts = list(dict.fromkeys(
        [("DesktopEntry", text, key) for key, text in desktop_texts(
            read(os.path.join(PACKAGING, "org.example.SoundInterference.desktop")))] +
        [("DesktopEntry", text, key) for key, text in metainfo_texts(
            read(os.path.join(PACKAGING, "org.example.SoundInterference.metainfo.xml")))] +
        [("WebPage", text, key) for key, text in page_russian(
            read(os.path.join(PACKAGING, "web", "index.html"))).items()] + [OWN_NAME]))

    def literal(text):
        return json.dumps(text, ensure_ascii=False)

    lines = ["// Written by scripts/lib/outside_texts.py for lupdate: the texts of the menu entry, the",
             "// AppStream file and the web page, and the language's own name.",
             "static const char* const OutsideTexts[][2] = {"]
    lines += ["    QT_TRANSLATE_NOOP3(%s, %s, %s)," % tuple(map(literal, t)) for t in texts]
    write(out, "\n".join(lines + ["};", ""]))


def desktop(folder, template, out):
    """After each translatable line of the template, its translations in the list's order."""
    languages = [(code, translations(folder, code)) for code in codes(folder)]
    lines = []
    for line in read(template).splitlines():
        lines.append(line)
        key, equals, value = line.partition("=")
        if equals and key in DESKTOP_KEYS:
            lines += ["%s[%s]=%s" % (key, code, said[("DesktopEntry", value, key)])
                      for code, said in languages if ("DesktopEntry", value, key) in said]
    write(out, "\n".join(lines) + "\n")


def metainfo(folder, template, out):
    """After each Russian name and summary, its translations; after Russian in <languages>,
    each translation with its share of finished texts."""
    languages = [(code, translations(folder, code)) for code in codes(folder)]
    lines = []
    for line in read(template).splitlines():
        lines.append(line)
        found = METAINFO_LINE.match(line)
        if found:
            indent, element, text = found.groups()
            wanted = ("DesktopEntry", html.unescape(text), METAINFO_KEYS[element])
            lines += ['%s<%s xml:lang="%s">%s</%s>' % (indent, element, code,
                                                       html.escape(said[wanted], False), element)
                      for code, said in languages if wanted in said]
        elif line.strip() == '<lang percentage="100">ru</lang>':
            indent = line[:line.index("<")]
            lines += ['%s<lang percentage="%d">%s</lang>' % (indent, finished_percent(folder, c), c)
                      for c, _ in languages]
    write(out, "\n".join(lines) + "\n")


def names(folder, out):
    """The rows of LabLanguages(): Russian, then each translation in the list's order."""
    rows = [("ru", OWN_NAME[1])] + [(code, translations(folder, code).get(OWN_NAME, code))
                                    for code in codes(folder)]
    write(out, "".join("{%s, %s},\n" % (json.dumps(c), json.dumps(n, ensure_ascii=False))
                       for c, n in rows))


def translated_page(page, folder=TRANSLATIONS):
    """The page with every language's entry in its text table: Russian's, then each
    translation's in the list's order, a text not yet translated in Russian."""
    russian = page_russian(page)
    table = {"ru": russian}
    for code in codes(folder):
        said = translations(folder, code)
        table[code] = {key: said.get(("WebPage", text, key), text) for key, text in russian.items()}
    found = TABLE.search(page)
    return (page[:found.start(2)] + json.dumps(table, ensure_ascii=False, indent=2) +
            page[found.end(2):])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--translations", default=TRANSLATIONS)
    parser.add_argument("what", choices=("sources", "desktop", "metainfo", "names"))
    parser.add_argument("paths", nargs="+")
    options = parser.parse_args()
    {"sources": sources, "desktop": desktop, "metainfo": metainfo,
     "names": names}[options.what](options.translations, *options.paths)


if __name__ == "__main__":
    main()
