#!/usr/bin/python3
"""The web edition as a blind student's browser gives it to a screen reader: the page's hidden
elements that mirror the window's accessible objects, read through the clients a student has.

    test_screen_readers.py --package FOLDER tree
        headless Chromium's accessibility tree over the DevTools protocol: every control of each
        screen with its role, name and state, and the lab done through the tree alone (each
        control found in the tree, focused there, and pressed or typed into by keys).
    test_screen_readers.py --package FOLDER --layout UI --translation TS [--language ru|en] orca
        Orca with Firefox ESR on the X server and session bus of tests/support/atspi_session.py
        (inside scripts/with-pulse and scripts/with-xorg): the desktop's table of keys and what
        Orca must say (tests/orca/test_lab.py), in Firefox's words and as far as a browser
        allows, read from Orca's debug log.

With --show, the orca case prints what was said after each key instead of checking it."""
import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.realpath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))
sys.path.insert(0, os.path.join(TOP, "tests", "orca"))
from browsers import BrowserError, wait_until  # noqa: E402
from polling import poll  # noqa: E402
from test_web import EN_TITLE, NO_WEBAUDIO, RU_TITLE, TITLES, Failure, Lab, check  # noqa: E402

# ---- Chromium's accessibility tree


class Node:
    """One node of the tree as a screen reader gets it (ignored nodes left out)."""

    def __init__(self, raw):
        self.role = raw.get("role", {}).get("value", "")
        self.name = raw.get("name", {}).get("value", "")
        self.value = raw.get("value", {}).get("value")
        self.description = raw.get("description", {}).get("value", "")
        self.properties = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}
        self.backend = raw.get("backendDOMNodeId")
        self.children = []

    def state(self, name):
        return self.properties.get(name)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def text(self):
        """The text below it, as a reader reads it through."""
        return " ".join(n.name for n in self.walk() if n.role == "StaticText")

    def __repr__(self):
        return "%s %r" % (self.role, self.name)


class Tree:
    def __init__(self, lab):
        self.lab = lab
        self.browser = lab.browser
        self.browser.call("Accessibility.enable")

    def root(self):
        raw = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        nodes = {n["nodeId"]: n for n in raw}
        made = {}

        def make(node_id):
            raw_node = nodes[node_id]
            node = Node(raw_node)
            for child in raw_node.get("childIds", []):
                if child not in nodes:
                    continue
                if nodes[child].get("ignored"):
                    node.children += make(child).children
                else:
                    node.children.append(make(child))
            made[node_id] = node
            return node
        return make(raw[0]["nodeId"])

    def controls(self, root=None):
        """Every node that a reader offers as a control or a part of the window, in order."""
        return [n for n in (root or self.root()).walk()
                if n.role not in ("StaticText", "InlineTextBox", "generic", "paragraph",
                                  "RootWebArea", "none")]

    def find(self, role, name, seconds=10):
        """The one node of role and name, by the DevTools protocol's own query, once there."""
        found = []

        def one():
            document = self.browser.call("DOM.getDocument", {"depth": 0})["root"]
            found[:] = [Node(n) for n in self.browser.call(
                "Accessibility.queryAXTree", {"backendNodeId": document["backendNodeId"],
                                              "accessibleName": name, "role": role})["nodes"]
                        if not n.get("ignored")]
            return len(found) == 1
        poll(one, seconds)
        check(len(found) == 1, "%d nodes %s %r in the tree" % (len(found), role, name))
        return found[0]

    def focused(self):
        return [n for n in self.root().walk() if n.state("focused") and n.role != "RootWebArea"]

    def focus(self, role, name):
        """Focuses the node's element, as a screen reader moves to it."""
        self.browser.call("DOM.focus", {"backendNodeId": self.find(role, name).backend})

    def press(self, role, name):
        """The node's own action, as a screen reader does it without keys (a click)."""
        node = self.find(role, name)
        remote = self.browser.call("DOM.resolveNode", {"backendNodeId": node.backend})["object"]
        self.browser.call("Runtime.callFunctionOn", {"objectId": remote["objectId"],
                                                     "functionDeclaration": "function () { this.click(); }"})

    def value_text(self, name):
        """A slider's value text. The DevTools protocol leaves aria-valuetext out of its tree (its
        valuetext is the control's own value, empty here), so it is read from the element that
        the tree names; Orca with Firefox hears it spoken."""
        node = self.find("slider", name)
        dom = self.browser.call("DOM.describeNode", {"backendNodeId": node.backend})["node"]
        attributes = dom.get("attributes", [])
        pairs = dict(zip(attributes[::2], attributes[1::2]))
        return pairs.get("aria-valuetext")

    def live(self):
        """What the live region says now."""
        regions = [n for n in self.root().walk() if n.state("live") == "polite"]
        check(len(regions) == 1, "%d live regions in the tree" % len(regions))
        return regions[0].text()

    def until(self, what, condition, now, seconds=10):
        """Waits for condition; fails saying what now() gives."""
        try:
            wait_until(condition, seconds, what)
        except BrowserError:
            raise Failure("waited %g s in vain for %s: %r" % (seconds, what, now()))


def expect_screen(tree, wanted, what, whole=True):
    """Every node wanted, in this order, with its state (a missing state must be absent or
    false); with whole, no focusable node of the window besides them."""
    def present():
        root = tree.root()
        nodes = tree.controls(root)
        at = 0
        for role, name, states in wanted:
            while at < len(nodes) and (nodes[at].role, nodes[at].name) != (role, name):
                at += 1
            if at == len(nodes):
                return False
            node = nodes[at]
            for state, value in states.items():
                if state == "value":
                    if (node.value or "") != value:
                        return False
                elif state == "description":
                    if node.description != value:
                        return False
                elif (node.state(state) or False) != value:
                    return False
            at += 1
        # No other control of the window's (the page's own around it are not looked at).
        window = {n.backend for w in root.walk() if w.role == "main" for n in w.walk()}
        extra = [n for n in nodes if n.backend in window and n.state("focusable") and
                 (n.role, n.name) not in {(r, m) for r, m, _ in wanted}]
        return not (whole and extra)
    try:
        wait_until(present, 10, what)
    except BrowserError:
        raise Failure("%s: wanted %s, the tree has %s" % (
            what, [(r, n, s) for r, n, s in wanted],
            [(n.role, n.name, {k: v for k, v in n.properties.items()
                               if k in ("focused", "pressed", "checked", "focusable")},
              n.value) for n in tree.controls()]))


BOTTOM = [("button", b, {"focusable": True}) for b in
          ("Заставка", "Ход работы", "Эксперимент", "Калькулятор", "Закрыть")]
TITLE_SCREEN = [("main", RU_TITLE, {}), ("region", "Заставка", {}),
                ("button", "Язык: Русский", {"focusable": True})] + BOTTOM
LANGUAGES = ("Русский", "Українська", "Қазақша", "English", "Deutsch", "Español", "Français")
CALCULATOR = [("dialog", "Калькулятор", {"focused": True}),
              ("textbox", "Результат", {"value": "0", "readonly": True})] + [
    ("button", name, {"focusable": True}) for name in
    ("7", "8", "9", "Разделить", "4", "5", "6", "Умножить", "1", "2", "3", "Вычесть",
     "Сбросить", "0", "Запятая", "Прибавить", "Равно")]
PROCEDURE_SCREEN = [("main", RU_TITLE, {}), ("region", "Ход работы", {})] + BOTTOM


def experiment_screen(on=False, frequency=400, level=800, fields=("", "", "", "")):
    trace = "синусоида высотой в полэкрана" if on else "пусто"
    level = "уровень %d%s" % (level, "" if on else ", пусто")
    return [
        ("main", RU_TITLE, {}),
        ("region", "Эксперимент", {}),
        ("group", "Генератор звуковой", {}),
        ("image", "Осциллограф, частота %d Гц, %s" % (frequency, trace), {}),
        ("image", "Индикатор уровня, " + level, {}),
        ("radiogroup", "Частота", {}),
    ] + [("radio", "Частота %d Гц" % f, {"checked": "true" if f == frequency else "false"})
         for f in (400, 600, 800, 1000)] + [
        ("button", "Генератор", {"pressed": "true" if on else "false"}),
        ("radiogroup", "Уровень", {}),
    ] + [("radio", "Уровень %d" % n, {"checked": "true" if n == 1 else "false"})
         for n in (1, 2, 3, 4)] + [
        ("slider", "Микрофон", {"focusable": True}),
        ("textbox", "Длина хода левой волны :", {"value": fields[0], "description": "см"}),
        ("textbox", "Номер максимума :", {"value": fields[2], "description": ""}),
        ("textbox", "Длина хода правой волны :", {"value": fields[1], "description": "см"}),
        ("textbox", "Длина волны :", {"value": fields[3], "description": "см"}),
        ("button", "Проверить", {}),
        ("button", "Сброс", {}),
    ] + BOTTOM


def tree(options):
    """Every screen's controls in Chromium's accessibility tree, and the lab done through it:
    the switch focused and pressed, 800 Hz chosen, the microphone moved to the middle maximum by
    keys and its value text read, an answer typed, Check pressed, the live region read; Tab
    moving the focus of both, a touch keyboard's text typed, the calculator pressed, the menu of
    languages and another language taken by keys; a message box read and taken away by keys."""
    from test_lab import theory_lines
    lines = theory_lines(options.layout, options.translation, "ru")
    with Lab(options) as lab:
        t = Tree(lab)
        key = lab.browser.key

        def focused():
            return [n.name or n.text() for n in t.focused()]

        def field(name):
            return t.find("textbox", name).value

        expect_screen(t, TITLE_SCREEN, "the title screen")
        check(focused() == ["Заставка"], "the focus is on %s" % focused())
        # The canvas is not offered: a reader would find a blank field there.
        check(not [n for n in t.root().walk() if n.role == "Canvas"], "the canvas is in the tree")
        # The choice of language, after the bottom buttons: its menu, with the language shown
        # checked and the focus on it, and gone again with Escape.
        for _ in range(5):
            key("Tab")
        t.until("Tab to the choice of language", lambda: focused() == ["Язык: Русский"], focused)
        key(" ")
        expect_screen(t, [("menu", "", {})] + [
            ("menuitemradio", name, {"checked": "true" if name == "Русский" else "false",
                                     "focused": name == "Русский"}) for name in LANGUAGES],
            "the menu of languages", whole=False)
        key("ArrowDown")
        t.until("the next language", lambda: focused() == ["Українська"], focused)
        key("Escape")
        expect_screen(t, TITLE_SCREEN, "the menu of languages gone")
        t.until("the focus back on the choice", lambda: focused() == ["Язык: Русский"], focused)
        t.focus("button", "Заставка")

        # The procedure: the theory and procedure as text, line by line, the focus on the first.
        t.focus("button", "Ход работы")
        key(" ")
        expect_screen(t, PROCEDURE_SCREEN, "the procedure screen")
        region = [n for n in t.root().walk() if (n.role, n.name) == ("region", "Ход работы")]
        read = " ".join(region[0].text().split())
        at = 0
        for line in lines:
            at = read.find(line, at)
            check(at >= 0, "the procedure screen lacks the line %r" % line)
        check(focused() == [lines[0]], "on the procedure screen the focus is on %s" % focused())

        # The experiment, through the tree alone: each control found there, focused there, and
        # pressed or typed into by keys.
        t.focus("button", "Эксперимент")
        key(" ")
        expect_screen(t, experiment_screen(), "the experiment screen")
        check(focused() == ["Генератор"], "on the experiment screen the focus is on %s" % focused())
        t.focus("button", "Генератор")
        key(" ")
        expect_screen(t, experiment_screen(on=True), "the generator on")
        t.until("the switch announced", lambda: t.live() == "Генератор включён, уровень 800",
                t.live)
        # A Tab in the page moves the program's focus, and the page's follows it.
        key("Tab")
        t.until("Tab to 400 Hz", lambda: focused() == ["Частота 400 Гц"], focused)
        t.focus("radio", "Частота 800 Гц")
        key(" ")
        expect_screen(t, experiment_screen(on=True, frequency=800), "800 Hz chosen")
        t.until("800 Hz announced", lambda: t.live() == "Частота 800 Гц", t.live)

        t.focus("slider", "Микрофон")
        reading = lambda: t.value_text("Микрофон")  # noqa: E731
        for name, want in (("ArrowRight", "246 см, 827 см"), ("Home", "246 см, 828 см"),
                           ("End", "766 см, 258 см")):
            key(name)
            t.until("%r after %s" % (want, name), lambda: reading() == want, reading)
        for _ in range(32):
            key("ArrowLeft", shift=True)
        for _ in range(2):
            key("ArrowLeft")
        middle = "472 см, 472 см, максимум 0"
        t.until("the middle maximum", lambda: reading() == middle, reading)
        # (The level doubled a few keys before, at the maximum's edge.)
        t.until("the middle maximum announced", lambda: t.live() == "Микрофон: " + middle, t.live)
        expect_screen(t, experiment_screen(on=True, frequency=800, level=2000,
                                           fields=("472", "472", "0", "")),
                      "the readings in the fields")

        # An answer typed by keys, and a digit as a touch screen's keyboard gives it (text
        # without a key).
        t.focus("textbox", "Длина волны :")
        for name in "4.1":
            key(name)
        lab.browser.call("Input.insertText", {"text": "2"})
        t.until("the answer typed", lambda: field("Длина волны :") == "4,12",
                lambda: field("Длина волны :"))
        t.focus("button", "Проверить")
        key(" ")
        t.until("the Check result announced",
                lambda: t.live() == "Длина волны по расчёту: 41,25 см", t.live)
        check("41,25" in t.root().text(), "the Check result is not in the tree")
        key("Tab")
        t.until("Tab to Reset", lambda: focused() == ["Сброс"], focused)
        key(" ")
        expect_screen(t, experiment_screen(on=True, frequency=800, level=2000), "the sheet reset")
        t.until("Reset announced", lambda: t.live() == "Бланк очищен", t.live)

        # The calculator: a dialog of its own, its keys pressed as a reader presses them.
        t.focus("button", "Калькулятор")
        key(" ")
        t.until("the calculator", lambda: focused() == ["Калькулятор"], focused)
        expect_screen(t, CALCULATOR, "the calculator", whole=False)
        for name in ("2", "Прибавить", "3", "Равно"):
            t.press("button", name)
        t.until("2 + 3 in the calculator", lambda: field("Результат") == "5",
                lambda: field("Результат"))

        # Another language by keys: the page opens again in it, with its elements in it.
        # (From the calculator's window: the key waits until the window has the focus back.)
        t.focus("button", "Заставка")
        t.until("the focus back in the window", lambda: focused() == ["Заставка"], focused)
        key(" ")
        t.focus("button", "Язык: Русский")
        key(" ")
        for _ in range(LANGUAGES.index("English")):
            key("ArrowDown")
        t.until("English in the menu", lambda: focused() == ["English"], focused)
        key("Enter")
        wait_until(lambda: lab.title() == EN_TITLE, 60, "the lab in English")
        t.until("the English title screen", lambda: focused() == ["Title page"], focused)
        t.find("button", "Language: English")

    # A message box, where the browser gives no sound: an alert dialog over its window, with
    # its text and OK focused; Enter takes it away and gives the keys back to the switch.
    with Lab(options, before_load=NO_WEBAUDIO) as lab:
        t = Tree(lab)
        t.focus("button", "Эксперимент")
        lab.browser.key(" ")
        t.focus("button", "Генератор")
        lab.browser.key(" ")
        message = "Ошибка аудиоустройства"
        expect_screen(t, [("alertdialog", RU_TITLE, {"modal": True, "description": message}),
                          ("button", "OK", {"focused": True})], "the message box", whole=False)
        boxes = [n for n in t.root().walk() if n.role == "alertdialog"]
        check(boxes[0].text() == message + " OK", "the message box reads %r" % boxes[0].text())
        t.until("the message announced", lambda: t.live() == message + ". Генератор включён",
                t.live)
        # Its window is not offered meanwhile.
        check(not [n for n in t.root().walk() if n.role == "main"],
              "the window behind the message box is offered")
        lab.browser.key("Enter")
        t.until("the keys back on the switch", lambda: [n.name for n in t.focused()] ==
                ["Генератор"], lambda: [n.name for n in t.focused()])
        check(not [n for n in t.root().walk() if n.role == "alertdialog"],
              "the message box is still in the tree")


# ---- Orca with Firefox


def say(ru, en):
    return {"ru": ru, "en": en}


def orca_steps():
    """The desktop's table (tests/orca/test_lab.py) in Firefox's words. What a browser gives
    otherwise: the page's live region says the program's news as sentences (the switch, a
    choice, the microphone's readings once its keys rest, Check, Reset, a comma typed); a toggle
    says "нажато" for on; the fields are "запись", with the caption as the window writes it;
    flat review reads the browser's window, not the page, and its steps are left out; the
    microphone's run of keys is pressed at once and heard where it rests; the calculator is the
    web edition's own, a dialog; the title screen's choice of language, which the desktop has
    not, is read too."""
    from test_lab import READING, Line, Reading, TheTexts, Then

    class Rested(Reading):
        """The microphone's readings as the live region says them once its keys rest."""
        SAID = say("Микрофон: ", "Microphone: ")

        def matches(self, said, language):
            if self.exactly is not None:
                return said == self.SAID[language] + self.exactly[language]
            return re.fullmatch(re.escape(self.SAID[language]) + READING[language],
                                said) is not None

    def button(ru, en):
        return say(ru + " нажимаемая кнопка.", en + " push button.")

    def field(ru, en, text=""):
        return say("%s запись%s." % (ru, text and " %s выделен" % text),
                   "%s entry%s." % (en, text and " %s selected" % text))

    return [
        ("Tab", [button("Ход работы", "Procedure")]),
        # The procedure screen puts the student at the start of the text.
        ("space", [say("область", "region"), Line(0)]),
        ("Down", [Line(1)]),
        ("Up", [Line(0)]),
        # Say-all reads the page on to its end, the bottom buttons too; a line up is the last
        # of the text.
        ("KP_Add", [TheTexts()]),
        ("Up", [Line(-1)]),
        ("shift+Tab", [button("Закрыть", "Close")]),
        ("shift+Tab", [button("Калькулятор", "Calculator")]),
        ("shift+Tab", [button("Эксперимент", "Experiment")]),
        ("space", [say("область", "region"),
                   say("Генератор звуковой панель.", "Sound generator panel."),
                   say("Генератор кнопка-переключатель не нажато.",
                       "Generator toggle button not pressed."), say("выкл.", "off.")]),
        ("space", [say("Генератор включён, уровень 800", "Generator on, level 800")]),
        # The window's title, asked for again: the browser's window, named by the page.
        ("Insert+KP_Enter", [say(RU_TITLE + " — Mozilla Firefox", EN_TITLE + " — Mozilla Firefox")]),
        ("space", [say("Генератор выключен", "Generator off")]),
        ("space", [say("Генератор включён, уровень 800", "Generator on, level 800")]),
        ("Tab", [say("Частота панель.", "Frequency panel."),
                 say("Частота 400 Гц.", "Frequency 400 Hz."),
                 say("выбрано радио-кнопка", "selected radio button")]),
        ("Tab", [say("Частота 600 Гц.", "Frequency 600 Hz."),
                 say("не выбрано радио-кнопка", "not selected radio button")]),
        ("Tab", [say("Частота 800 Гц.", "Frequency 800 Hz.")]),
        ("space", [say("выбрано", "selected"), say("Частота 800 Гц", "Frequency 800 Hz")]),
        ("Tab", [say("Частота 1000 Гц.", "Frequency 1000 Hz.")]),
        ("Tab", [say("Уровень панель.", "Level panel."), say("Уровень 1.", "Level 1."),
                 say("выбрано радио-кнопка", "selected radio button")]),
        ("Tab", [say("Уровень 2.", "Level 2.")]),
        ("space", [say("выбрано", "selected"), say("Уровень 2000", "Level 2000")]),
        ("Tab", [say("Уровень 3.", "Level 3.")]),
        ("Tab", [say("Уровень 4.", "Level 4.")]),
        ("Tab", [say("Микрофон горизонтальный ползунок 246 см, 828 см.",
                     "Microphone horizontal slider 246 cm, 828 cm.")]),
        # Each key of the microphone, as a slider takes them, then to the middle maximum.
        ("Right", [Rested(say("246 см, 827 см", "246 cm, 827 cm"))]),
        ("Up", [Rested(say("246 см, 826 см", "246 cm, 826 cm"))]),
        ("Down", [Rested(say("246 см, 827 см", "246 cm, 827 cm"))]),
        ("Page_Up", [Rested(say("247 см, 818 см", "247 cm, 818 cm"))]),
        ("Page_Down", [Rested(say("246 см, 827 см", "246 cm, 827 cm"))]),
        ("shift+Right", [Rested(say("247 см, 818 см", "247 cm, 818 cm"))]),
        ("Home", [Rested(say("246 см, 828 см", "246 cm, 828 cm"))]),
        ("End", [Rested(say("766 см, 258 см", "766 cm, 258 cm"))]),
        ("shift+Left", [Rested(say("757 см, 262 см, максимум 12, уровень 4000",
                                   "757 cm, 262 cm, maximum 12, level 4000"))]),
        ("shift+Left", [Rested(say("747 см, 265 см, уровень 2000",
                                   "747 cm, 265 cm, level 2000"))]),
        (" ".join(["shift+Left"] * 30 + ["Left", "Left"]),
         [Rested(say("472 см, 472 см, максимум 0", "472 cm, 472 cm, maximum 0"))]),
        # The answer sheet: each field by its caption with its whole text selected, then "см"
        # where it is in centimetres.
        ("Tab", [field("Длина хода левой волны :", "Path of the left wave:", "472"),
                 say("см.", "cm.")]),
        ("Tab", [field("Длина хода правой волны :", "Path of the right wave:", "472"),
                 say("см.", "cm.")]),
        ("Tab", [field("Номер максимума :", "Order of maximum:", "0"), Then(say("см.", "cm."))]),
        ("Tab", [field("Длина волны :", "Wavelength:"), say("см.", "cm.")]),
        ("4", [say("4", "4")]),
        # A typed point becomes the comma that the field shows, and is said so.
        ("period", [say("Запятая", "Comma")]),
        ("1", [say("1", "1")]),
        ("Tab", [button("Проверить", "Check")]),
        # Check says its result every time, the same one too.
        ("space", [say("Длина волны по расчёту: 41,25 см", "Calculated wavelength: 41,25 cm")]),
        ("space", [say("Длина волны по расчёту: 41,25 см", "Calculated wavelength: 41,25 cm")]),
        ("Tab", [button("Сброс", "Reset")]),
        ("space", [say("Бланк очищен", "Answer sheet cleared")]),
        ("shift+Tab", [button("Проверить", "Check")]),
        ("space", [say("Пусто", "Blank")]),
        # Round to the title screen, which has nothing to focus: its name is said.
        ("Tab", [button("Сброс", "Reset")]),
        ("Tab", [button("Заставка", "Title page")]),
        ("space", [say("Заставка", "Title page")]),
        # The choice of language, after the bottom buttons: its menu, the language in use first.
        ("shift+Tab", [button("Язык: Русский", "Language: English")]),
        ("space", [say("меню", "menu"), say("Русский выбрано радио-элемент меню.",
                                             "English selected radio menu item.")]),
        ("Down", [say("Українська не выбрано радио-элемент меню.",
                      "Deutsch not selected radio menu item.")]),
        ("Escape", [button("Язык: Русский", "Language: English")]),
        ("Tab", [button("Заставка", "Title page")]),
        ("Tab Tab Tab", [button("Калькулятор", "Calculator")]),
        # The web edition's own calculator, a dialog beside the window: Orca reads it from its
        # first line, the display.
        ("space", [say("выход из основного содержимого.", "leaving main content."), say("0.", "0.")]),
    ]


BROWSER_LANGUAGES = {"ru": "ru-RU,ru", "en": "en-US,en"}
FIRST_BUTTON = {"ru": "Заставка", "en": "Title page"}
LOADED = {"ru": "Завершение загрузки", "en": "Finished loading"}


# The page loaded again in a browser that gives no sound (the preload script's mark).
NO_SOUND_MARK = "#no-webaudio"
ONLY_MARKED = "if (location.hash === %r) { %s }" % (NO_SOUND_MARK, NO_WEBAUDIO)


def orca_message_steps():
    """The message box, where the browser gives no sound: read when it comes, and taken away by
    Enter, which gives the keys back to the switch."""
    return [
        ("Tab Tab", [say("Эксперимент нажимаемая кнопка.", "Experiment push button.")]),
        ("space", [say("Генератор кнопка-переключатель не нажато.",
                       "Generator toggle button not pressed.")]),
        # Orca reads the focused OK alone, and the live region says the message.
        ("space", [say("OK нажимаемая кнопка.", "OK push button."),
                   say("Ошибка аудиоустройства. Генератор включён", "Sound device error. Generator on")]),
        ("Return", [say("Генератор кнопка-переключатель нажато.",
                        "Generator toggle button pressed.")]),
    ]


def orca(options):
    """The desktop's Orca table in Firefox, as far as a browser allows, in the edition of
    options.language (the page's language from the browser's, Orca's words from LANGUAGE)."""
    from atspi_session import Failure as SessionFailure
    from atspi_session import Session, russian_locale
    from test_lab import theory_lines
    from webdriver_bidi import Firefox
    language = options.language
    lines = theory_lines(options.layout, options.translation, language)
    parts = [("", orca_steps()), (NO_SOUND_MARK, orca_message_steps())]
    environment = {"LANG": "ru_RU.UTF-8", "LC_ALL": "",
                   "LANGUAGE": "" if language == "ru" else language}
    locpath = russian_locale(os.path.join(options.cache, "locales"))
    if locpath:
        environment["LOCPATH"] = locpath
    try:
        with Session(environment) as session:
            session.start_screen_reader()
            server = session.start([os.path.join(TOP, "scripts", "serve-web"), options.package,
                                    "--port", "0", "--quiet"], stdout=subprocess.PIPE)
            url = server.stdout.readline().decode().strip()
            check(url.startswith("http://127.0.0.1:"), "serve-web gave no address")
            # A window on the session's X server: its accessible objects go to the screen
            # reader of the session's bus.
            browser = Firefox(1024, 768, languages=BROWSER_LANGUAGES[language], env=dict(
                session.env, GNOME_ACCESSIBILITY="1"), headless=False, before_load=ONLY_MARKED)
            try:
                for mark, steps in parts:
                    heard = load(session, browser, url + mark, steps, language, lines,
                                 options.show)
                    print("%d steps heard%s" % (heard, mark and " (%s)" % mark))
                errors = browser.console_errors()
                check(not errors, "the console holds errors: %s" % errors)
            finally:
                browser.close()
    except SessionFailure as failure:
        raise Failure(str(failure))


def load(session, browser, url, steps, language, lines, show):
    """The lab loaded at url, the keys taken to the page, and the steps pressed and heard."""
    from test_lab import check_not_said, expect
    again = browser.evaluate("location.href") != "about:blank"
    if again:
        # A page of its own, not the same one scrolled to a mark.
        browser.navigate("about:blank")
        wait_until(lambda: browser.evaluate("location.href") == "about:blank", 10,
                   "a blank page")
    loads = len(session.speech.utterances())
    browser.navigate(url)
    title = TITLES[language]
    wait_until(lambda: browser.evaluate("document.title") == title, 60, "the lab to start")
    wait_until(lambda: browser.evaluate(
        "document.activeElement && document.activeElement.textContent") ==
        FIRST_BUTTON[language], 30, "the page's focus on the first button")
    window = wait_until(lambda: (session.run(
        ["xdotool", "search", "--onlyvisible", "--name", re.escape(title)],
        timeout=5).stdout.split() or [None])[0], 30, "Firefox's window")
    wait_until(lambda: session.run(["xdotool", "windowfocus", "--sync", window],
                                   timeout=5).returncode == 0, 30,
               "Firefox's window to take the keys")
    # The driver's load leaves the keys in the address bar: F6 takes them to the page, as a
    # student does.
    for _ in range(3):
        if poll(lambda: browser.evaluate("document.hasFocus()"), 1):
            break
        session.key("F6")
    check(browser.evaluate("document.hasFocus()"), "F6 took the keys to no page")
    # A page loaded again in the window that has the keys: Orca tells of the load when it
    # takes it, later on a busy machine, and a key before then is not heard as the page's.
    if again:
        said = lambda: session.speech.utterances()[loads:]  # noqa: E731
        try:
            wait_until(lambda: any(u.startswith(LOADED[language]) for u in said()), 30,
                       "Orca to tell of the load")
        except BrowserError:
            raise Failure("Orca told of no load: it said %s" % said())
    before = None
    for step, (keys, wanted) in enumerate(steps):
        start = len(session.speech.utterances())
        log_start = len(session.speech.snapshot())
        session.key(keys)
        if show:
            time.sleep(1.5)
            print(step, keys, session.speech.utterances()[start:])
            continue
        first, last = expect(session, start, log_start, wanted, language, lines,
                             "%d (%s)" % (step, keys[:40]))
        if before is not None:
            check_not_said(session, before[0], language, before[1], first, step - 1)
        before = (wanted, last)
    return len(steps)


CASES = {"tree": tree, "orca": orca}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--package", required=True)
    parser.add_argument("--layout", default=os.path.join(TOP, "app", "mainUnit.ui"))
    parser.add_argument("--translation",
                        default=os.path.join(TOP, "translations", "sound-interference_en.ts"))
    parser.add_argument("--cache", default=os.environ.get("TMPDIR", "/tmp"),
                        help="where a locale Orca needs is made, when the system has none")
    parser.add_argument("--language", choices=("ru", "en"), default="ru",
                        help="the orca case's edition")
    parser.add_argument("--show", action="store_true")
    parser.add_argument("case", choices=sorted(CASES))
    options = parser.parse_args()
    options.engine = "firefox" if options.case == "orca" else "chromium"
    try:
        CASES[options.case](options)
    except (Failure, BrowserError) as error:
        print("FAIL (%s): %s" % (options.case, error), file=sys.stderr)
        return 1
    print("ok", options.case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
