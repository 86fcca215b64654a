#!/usr/bin/python3
"""A new language is its line in languages.txt and its .ts, nothing else: in a copy of the
translations with one more language (a pseudo-language "pt", the English texts marked), its
names and summaries reach the menu entry and the AppStream file (held by tests/install's own
check of every listed language), its texts the web page's table, and its own name the title
screen's menu. An untranslated text of it is left out of the menu entry and shows the Russian
on the page.
   test_new_language.py"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.realpath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "scripts", "lib"))
import outside_texts  # noqa: E402

PACKAGING = os.path.join(TOP, "packaging")
APP_ID = "org.example.SoundInterference"
MARK = "Ps "
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)


def pseudo_language(folder, untranslated):
    """translations/ with "pt" listed, its .ts the English one's with every translation marked but
    those whose source is in untranslated, which are left unfinished."""
    shutil.copytree(os.path.join(TOP, "translations"), folder)
    with open(os.path.join(folder, "languages.txt"), "a", encoding="utf-8") as f:
        f.write("pt\n")
    tree = ElementTree.parse(os.path.join(folder, "sound-interference_en.ts"))
    tree.getroot().set("language", "pt")
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if message.findtext("source") in untranslated:
            translation.text = None
            translation.set("type", "unfinished")
        else:
            translation.text = MARK + (translation.text or "")
    tree.write(os.path.join(folder, "sound-interference_pt.ts"), encoding="utf-8")


def generated(folder, work):
    """The menu entry, the AppStream file and the menu's rows, as the build writes them."""
    made = {}
    for kind, name in (("desktop", APP_ID + ".desktop"), ("metainfo", APP_ID + ".metainfo.xml")):
        made[kind] = os.path.join(work, name)
        subprocess.run([sys.executable, outside_texts.__file__, "--translations", folder, kind,
                        os.path.join(PACKAGING, name), made[kind]], check=True)
    made["names"] = os.path.join(work, "language_names.inc")
    subprocess.run([sys.executable, outside_texts.__file__, "--translations", folder, "names",
                    made["names"]], check=True)
    return made


def main():
    work = tempfile.mkdtemp(prefix="new-language-")
    try:
        russian_keywords = dict(outside_texts.desktop_texts(
            open(os.path.join(PACKAGING, APP_ID + ".desktop"), encoding="utf-8").read()))["Keywords"]
        page = open(os.path.join(PACKAGING, "web", "index.html"), encoding="utf-8").read()
        russian_page = outside_texts.page_russian(page)
        folder = os.path.join(work, "translations")
        pseudo_language(folder, {russian_keywords, russian_page["closed"]})
        made = generated(folder, work)

        # Every listed language's names, "pt" among them: the install tests' own check.
        status = subprocess.run([sys.executable, os.path.join(TOP, "tests", "install",
                                                              "check_languages.py"),
                                 os.path.join(folder, "languages.txt"), made["desktop"],
                                 made["metainfo"]], stdout=subprocess.PIPE, text=True)
        check(status.returncode != 0 and status.stdout.strip() == "FAIL: no %s: Keywords[pt]"
              % made["desktop"],
              "the untranslated Keywords[pt] alone missing, as the check says: " + status.stdout)
        desktop = open(made["desktop"], encoding="utf-8").read()
        check("\nName[pt]=Ps Interference of Sound Waves\n" in desktop, "Name[pt] in the entry")
        metainfo = open(made["metainfo"], encoding="utf-8").read()
        check('<summary xml:lang="pt">Ps School physics lab' in metainfo, "the pt summary")
        # Two texts unfinished: its share of finished texts, rounded down.
        count = len(ElementTree.parse(os.path.join(folder, "sound-interference_pt.ts")).findall(
            ".//message"))
        check('<lang percentage="%d">pt</lang>' % (100 * (count - 2) // count) in metainfo,
              "pt's share of finished texts in <languages>")

        table = json.loads(outside_texts.TABLE.search(
            outside_texts.translated_page(page, folder)).group(2))
        check(list(table)[-1] == "pt" and list(table)[0] == "ru", "pt last in the page's table")
        check(table["pt"]["title"] == "Ps Interference of sound waves", "pt's page title")
        check(table["pt"]["closed"] == russian_page["closed"], "an untranslated page text: Russian")
        check(set(table["pt"]) == set(russian_page), "pt has every text of the page")

        names = open(made["names"], encoding="utf-8").read()
        check(re.search(r'^\{"pt", "Ps English"\},$', names, re.M), "pt in the menu: " + names)
        check(names.startswith('{"ru", "Русский"},\n'), "Russian first in the menu")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        return 1
    print("a new language's names, page texts and own name come from its .ts and its line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
