#!/usr/bin/python3
"""A blind student does the whole lab by keyboard with Orca, in one session: the theory read
through, the generator switched on and off, a frequency and a level chosen, the microphone moved
to the middle maximum by keys, an answer typed, Check pressed twice. Each step is a key and what
Orca must say after it, read from Orca's debug log; the same table runs in the Russian and in
the English edition.
   test_lab.py PROGRAM ru|en LAYOUT TRANSLATION   (inside scripts/with-xorg)
LAYOUT, TRANSLATION: app/mainUnit.ui and the English .ts, where the theory texts are read from.
With --show, prints what was said after each step."""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_session import WAIT_S, Failure, Session, russian_locale, wait_until  # noqa: E402

# A microphone reading as the fields show it; the level where a step changed it.
READING = {"ru": r"\d+ см, \d+ см(, максимум \d+)?(, уровень \d+)?",
           "en": r"\d+ cm, \d+ cm(, maximum \d+)?(, level \d+)?"}
# What the student must never hear for the microphone: its place in pixels, a percentage.
PIXELS = re.compile(r"^\d+$|процент|percent")


class Reading:
    """One step of the microphone: a reading, or exactly this one."""

    def __init__(self, exactly=None):
        self.exactly = exactly

    def matches(self, said, language):
        if self.exactly is not None:
            return said == self.exactly[language]
        return re.fullmatch(READING[language], said) is not None


class TheTexts:
    """Say-all from the start of the theory: every line of both texts, in order, and the
    say-all over (a key during it would stop it where it is)."""

    FINISHED = "textLines complete"


class Line:
    """A line of the theory and procedure texts, by its number."""

    def __init__(self, number):
        self.number = number


def say(ru, en):
    return {"ru": ru, "en": en}


# (keys, what must be said after them, in this order; other speech may come between)
STEPS = [
    (None, [say("Заставка нажимаемая кнопка.", "Title page push button.")]),
    ("Tab", [say("Ход работы нажимаемая кнопка.", "Procedure push button.")]),
    # The procedure screen puts the student at the start of the text.
    ("space", [say("Ход работы панель.", "Procedure panel."),
               say("только для чтения текст.", "read only text."),
               Line(0)]),
    ("KP_Add", [TheTexts()]),
    ("Page_Up", [Line(0)]),
    ("Down", [Line(1)]),
    ("shift+Tab", [say("Закрыть нажимаемая кнопка.", "Close push button.")]),
    ("shift+Tab", [say("Калькулятор нажимаемая кнопка.", "Calculator push button.")]),
    ("shift+Tab", [say("Эксперимент нажимаемая кнопка.", "Experiment push button.")]),
    # The experiment screen: its name, then the switch with its state.
    ("space", [say("Эксперимент панель.", "Experiment panel."),
               say("Генератор нажимаемая кнопка.", "Generator push button."),
               say("выкл.", "off.")]),
    ("space", [say("вкл", "on")]),
    ("space", [say("выкл", "off")]),
    ("space", [say("вкл", "on")]),
    ("Tab", [say("Частота 400 Гц.", "Frequency 400 Hz."),
             say("выбрано радио-кнопка", "selected radio button")]),
    ("Tab", [say("Частота 600 Гц.", "Frequency 600 Hz."),
             say("не выбрано радио-кнопка", "not selected radio button")]),
    ("Tab", [say("Частота 800 Гц.", "Frequency 800 Hz.")]),
    ("space", [say("выбрано", "selected"), say("800 Гц", "800 Hz")]),
    ("Tab", [say("Частота 1000 Гц.", "Frequency 1000 Hz.")]),
    ("Tab", [say("Уровень 1.", "Level 1."), say("выбрано радио-кнопка", "selected radio button")]),
    ("Tab", [say("Уровень 2.", "Level 2.")]),
    ("space", [say("выбрано", "selected"), say("уровень 2000", "level 2000")]),
    ("Tab", [say("Уровень 3.", "Level 3.")]),
    ("Tab", [say("Уровень 4.", "Level 4.")]),
    ("Tab", [say("Микрофон бегунок.", "Microphone slider."),
             say("246 см, 828 см.", "246 cm, 828 cm.")]),
    # Each key of the microphone, then to the middle maximum.
    ("Right", [Reading(say("246 см, 827 см", "246 cm, 827 cm"))]),
    ("shift+Right", [Reading(say("247 см, 818 см", "247 cm, 818 cm"))]),
    ("Home", [Reading(say("246 см, 828 см", "246 cm, 828 cm"))]),
    ("End", [Reading(say("766 см, 258 см", "766 cm, 258 cm"))]),
    # A maximum: its number and the doubled level; the next step leaves it.
    ("shift+Left", [Reading(say("757 см, 262 см, максимум 12, уровень 4000",
                                "757 cm, 262 cm, maximum 12, level 4000"))]),
    ("shift+Left", [Reading(say("747 см, 265 см, уровень 2000", "747 cm, 265 cm, level 2000"))]),
] + [("shift+Left", [Reading()])] * 30 + [
    ("Left", [Reading()]),
    ("Left", [Reading(say("472 см, 472 см, максимум 0", "472 cm, 472 cm, maximum 0"))]),
    # The answer sheet, each field by its caption.
    ("Tab", [say("472", "472"),
             say("Длина хода левой волны текст.", "Path of the left wave text.")]),
    ("Tab", [say("Длина хода правой волны текст.", "Path of the right wave text.")]),
    ("Tab", [say("Номер максимума текст.", "Order of maximum text.")]),
    ("Tab", [say("Длина волны текст.", "Wavelength text.")]),
    ("4", [say("4", "4")]),
    ("1", [say("1", "1")]),
    ("Tab", [say("Проверить нажимаемая кнопка.", "Check push button.")]),
    # Check says its result every time, the same one too.
    ("space", [say("41,25", "41,25")]),
    ("space", [say("41,25", "41,25")]),
    ("Tab", [say("Сброс нажимаемая кнопка.", "Reset push button.")]),
    ("space", []),
    ("shift+Tab", [say("Проверить нажимаемая кнопка.", "Check push button.")]),
    # With the sheet empty the result is empty, and said so.
    ("space", [say("пусто", "blank")]),
    # Round to the title screen, which has nothing to focus: its name is said.
    ("Tab", [say("Сброс нажимаемая кнопка.", "Reset push button.")]),
    ("Tab", [say("Заставка нажимаемая кнопка.", "Title page push button.")]),
    ("space", [say("Заставка", "Title page")]),
]


def theory_lines(layout, translation, language):
    """The lines of the theory and procedure texts as the screen shows them."""
    texts = []
    for widget in ElementTree.parse(layout).iter("widget"):
        if widget.get("name") in ("Label9", "Label10"):
            for prop in widget.iter("property"):
                if prop.get("name") == "text":
                    texts.append(prop.find("string").text)
    if language == "en":
        english = {m.findtext("source"): m.findtext("translation")
                   for m in ElementTree.parse(translation).iter("message")}
        texts = [english[t] for t in texts]
    if len(texts) != 2:
        raise Failure("the layout has no theory and procedure texts")
    return [" ".join(line.split()) for t in texts for line in t.split("\n") if line.strip()]


def expect(session, start, log_start, wanted, language, lines, step):
    """Waits until everything wanted has been said, in order, after utterance number start
    (log_start: where the debug log stood then)."""
    def heard():
        said = session.speech.utterances()[start:]
        at = 0
        for item in wanted:
            if isinstance(item, TheTexts):
                # Said once the last line is, each line where the one before ended.
                joined = " ".join(said[at:])
                position = 0
                for line in lines:
                    found = joined.find(line, position)
                    if found < 0:
                        return False
                    position = found + len(line)
                if TheTexts.FINISHED not in session.speech.snapshot()[log_start:]:
                    return False
                at = len(said)
                continue
            while at < len(said) and not matches(item, said[at], language, lines):
                at += 1
            if at == len(said):
                return False
            at += 1
        return True

    try:
        wait_until(f"step {step}", heard, WAIT_S)
    except Failure:
        said = session.speech.utterances()[start:]
        raise Failure(f"step {step}: wanted {describe(wanted, language, lines)}, heard {said}")
    said = session.speech.utterances()[start:]
    if any(isinstance(item, Reading) for item in wanted):
        for s in said:
            if PIXELS.search(s):
                raise Failure(f"step {step}: the microphone was heard as {s!r}")


def matches(item, said, language, lines):
    if isinstance(item, Reading):
        return item.matches(said, language)
    if isinstance(item, Line):
        return said == lines[item.number]
    return said == item[language]


def describe(wanted, language, lines):
    def one(w):
        if isinstance(w, dict):
            return w[language]
        if isinstance(w, Line):
            return lines[w.number]
        if isinstance(w, Reading) and w.exactly:
            return w.exactly[language]
        return type(w).__name__
    return [one(w) for w in wanted]


def main(argv):
    show = "--show" in argv
    argv = [a for a in argv if a != "--show"]
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    program, language, layout, translation = argv[1:]
    lines = theory_lines(layout, translation, language)
    cache = os.path.join(os.path.dirname(os.path.abspath(program)), "locales")
    environment = {"LANG": "ru_RU.UTF-8", "LC_ALL": "", "LANGUAGE": "" if language == "ru" else "en"}
    locpath = russian_locale(cache)
    if locpath:
        environment["LOCPATH"] = locpath
    title = "Интерференция звуковых волн" if language == "ru" else "Interference of sound waves"
    try:
        with Session(environment) as session:
            session.start_screen_reader()
            session.start_program(program, title)
            for step, (keys, wanted) in enumerate(STEPS):
                start = len(session.speech.utterances())
                log_start = len(session.speech.snapshot())
                if keys is not None:
                    session.key(keys)
                if show:
                    import time
                    time.sleep(1.0)
                    print(step, keys, session.speech.utterances()[start:])
                    continue
                expect(session, start, log_start, wanted, language, lines, f"{step} ({keys})")
                if not session.program_running():
                    raise Failure(f"the program ended at step {step} ({keys})")
            # Ended as a desktop session ends it: a key that closed it would still wait in Qt's
            # bridge for the screen reader's answer, which a leak check counts as lost.
            session.program.terminate()
            wait_until("the program to close", lambda: not session.program_running())
            if session.program.returncode != 0:
                raise Failure(f"the program ended with status {session.program.returncode}")
    except Failure as failure:
        print(f"FAIL ({language}): {failure}", file=sys.stderr)
        return 1
    print(f"{len(STEPS)} steps heard ({language})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
