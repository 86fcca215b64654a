#!/usr/bin/python3
"""A blind student does the whole lab by keyboard with Orca, in one session: the theory read
through, the generator switched on and off, its panel, switch and screens read in flat review, a
frequency and a level chosen, the microphone moved to the middle maximum by keys, the answer
fields entered, an answer typed, Check pressed twice, the sheet reset, the window's title asked
for and the calculator that is not there. Each step is a key and what Orca must say after it,
read from Orca's debug log; the same table runs in the Russian and in the English edition. At the
end Orca's log must hold no error from what the program sent it.
   test_lab.py PROGRAM ru|en LAYOUT TRANSLATION   (inside scripts/with-xorg)
LAYOUT, TRANSLATION: app/mainUnit.ui and the English .ts, where the theory texts are read from.
With --show, prints what was said after each step."""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_session import (ORCA_OWN_ERRORS, WAIT_S, Failure, Session,  # noqa: E402
                           russian_locale, wait_until)

# A microphone reading as the fields show it; the level where a step changed it.
READING = {"ru": r"\d+ см, \d+ см(, максимум \d+)?(, уровень \d+)?",
           "en": r"\d+ cm, \d+ cm(, maximum \d+)?(, level \d+)?"}
# What the student must never hear for the microphone: its place in pixels, a percentage.
PIXELS = re.compile(r"^\d+$|процент|percent")
# What Orca writes into its log when what it was sent makes no sense to it.
LOG_ERRORS = re.compile(r" - (ERROR: .*|SPEECH: bad content.*)")
TITLE = {"ru": "Интерференция звуковых волн", "en": "Interference of sound waves"}
CREDIT = {"ru": "Интерференция звуковых волн (авторский коллектив разработчиков программы)",
          "en": "Interference of sound waves (the program's team of authors)"}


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


class MessageGone:
    """The message's window has gone: the window of the program's title is the only one left
    (a key still pending in Qt's bridge when the program ends would count as a leak)."""

    @staticmethod
    def done(session, language):
        found = session.run(["xdotool", "search", "--onlyvisible", "--name", TITLE[language]],
                            timeout=5)
        return found.returncode == 0 and len(found.stdout.split()) == 1


class Then:
    """Not said after what the step wanted, up to what the next step wants first."""

    def __init__(self, words):
        self.words = words


def say(ru, en):
    return {"ru": ru, "en": en}


LEAVING_FLAT_REVIEW = say("Выйти из режима общего осмотра.", "Leaving flat review.")

# (keys, what must be said after them, in this order; other speech may come between)
STEPS = [
    # The window is a frame with its title.
    (None, [say(CREDIT["ru"] + " рамка.", CREDIT["en"] + " frame."),
            say("Заставка нажимаемая кнопка.", "Title page push button.")]),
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
    # The experiment screen: its name, the generator's panel by its heading, then the switch
    # with its state.
    ("space", [say("Эксперимент панель.", "Experiment panel."),
               say("Генератор звуковой панель.", "Sound generator panel."),
               say("Генератор нажимаемая кнопка.", "Generator push button."),
               say("выкл.", "off.")]),
    # Flat review sees the switch's state.
    ("KP_Begin", [say("Генератор,", "Generator,")]),
    ("KP_Right", [say("выкл", "off")]),
    ("KP_Subtract", [LEAVING_FLAT_REVIEW]),
    # Switched on, the level meter's reading is said with the state (the layout's 800 shows).
    ("space", [say("вкл, уровень 800", "on, level 800")]),
    # Above the switch in flat review: both screens, left to right, by what they show.
    ("KP_Home", [say("Осциллограф, частота 400 Гц, синусоида высотой в полэкрана "
                     "Индикатор уровня, уровень 800",
                     "Oscilloscope, frequency 400 Hz, a sine wave half the screen high "
                     "Level meter, level 800")]),
    ("KP_Subtract", [LEAVING_FLAT_REVIEW]),
    # The window's title, asked for again.
    ("Insert+KP_Enter", [say(CREDIT["ru"], CREDIT["en"])]),
    ("space", [say("выкл", "off")]),
    ("space", [say("вкл, уровень 800", "on, level 800")]),
    ("Tab", [say("Частота 400 Гц.", "Frequency 400 Hz."),
             say("выбрано радио-кнопка", "selected radio button")]),
    ("Tab", [say("Частота 600 Гц.", "Frequency 600 Hz."),
             say("не выбрано радио-кнопка", "not selected radio button")]),
    ("Tab", [say("Частота 800 Гц.", "Frequency 800 Hz.")]),
    ("space", [say("выбрано", "selected"), say("частота 800 Гц", "frequency 800 Hz")]),
    ("Tab", [say("Частота 1000 Гц.", "Frequency 1000 Hz.")]),
    ("Tab", [say("Уровень 1.", "Level 1."), say("выбрано радио-кнопка", "selected radio button")]),
    ("Tab", [say("Уровень 2.", "Level 2.")]),
    ("space", [say("выбрано", "selected"), say("уровень 2000", "level 2000")]),
    ("Tab", [say("Уровень 3.", "Level 3.")]),
    ("Tab", [say("Уровень 4.", "Level 4.")]),
    ("Tab", [say("Микрофон бегунок.", "Microphone slider."),
             say("246 см, 828 см.", "246 cm, 828 cm.")]),
    # Flat review sees the microphone's readings.
    ("KP_Up", [say("Микрофон, 246 см, 828 см", "Microphone, 246 cm, 828 cm")]),
    ("KP_Subtract", [LEAVING_FLAT_REVIEW]),
    # Each key of the microphone, as a slider takes them, then to the middle maximum.
    ("Right", [Reading(say("246 см, 827 см", "246 cm, 827 cm"))]),
    ("Up", [Reading(say("246 см, 826 см", "246 cm, 826 cm"))]),
    ("Down", [Reading(say("246 см, 827 см", "246 cm, 827 cm"))]),
    ("Page_Up", [Reading(say("247 см, 818 см", "247 cm, 818 cm"))]),
    ("Page_Down", [Reading(say("246 см, 827 см", "246 cm, 827 cm"))]),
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
    # The answer sheet: each field by its caption, then its whole text selected, then "см"
    # where it is in centimetres.
    ("Tab", [say("Длина хода левой волны текст.", "Path of the left wave text."),
             say("472 выделен.", "472 selected."), say("см.", "cm.")]),
    ("Tab", [say("Длина хода правой волны текст.", "Path of the right wave text."),
             say("472 выделен.", "472 selected."), say("см.", "cm.")]),
    ("Tab", [say("Номер максимума текст.", "Order of maximum text."),
             say("0 выделен.", "0 selected."), Then(say("см.", "cm."))]),
    ("Tab", [say("Длина волны текст.", "Wavelength text."), say("см.", "cm.")]),
    ("4", [say("4", "4")]),
    # A typed point becomes the comma that the field shows, and is said so.
    ("period", [say("запятая", "comma")]),
    ("1", [say("1", "1")]),
    ("Tab", [say("Проверить нажимаемая кнопка.", "Check push button.")]),
    # Check says its result every time, the same one too, with the field's comma.
    ("space", [say("41,25", "41,25")]),
    ("space", [say("41,25", "41,25")]),
    ("Tab", [say("Сброс нажимаемая кнопка.", "Reset push button.")]),
    ("space", [say("Бланк очищен", "Answer sheet cleared")]),
    ("shift+Tab", [say("Проверить нажимаемая кнопка.", "Check push button.")]),
    # With the sheet empty the result is empty, and said so.
    ("space", [say("пусто", "blank")]),
    # Round to the title screen, which has nothing to focus: its name is said.
    ("Tab", [say("Сброс нажимаемая кнопка.", "Reset push button.")]),
    ("Tab", [say("Заставка нажимаемая кнопка.", "Title page push button.")]),
    ("space", [say("Заставка", "Title page")]),
    # No calculator on the program's PATH: a message says so. Last, since without a window
    # manager nothing gives the window the focus back once the message has gone.
    ("Tab Tab Tab", [say("Калькулятор нажимаемая кнопка.", "Calculator push button.")]),
    ("space", [say("Калькулятор не найден.", "No calculator found."),
               say("OK нажимаемая кнопка.", "OK push button.")]),
    ("Return", [MessageGone()]),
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
    (log_start: where the debug log stood then). Returns where the first and the last wanted
    utterance were heard."""
    found = []

    def heard():
        said = session.speech.utterances()[start:]
        found.clear()
        at = 0
        for item in wanted:
            if isinstance(item, Then):
                continue
            if isinstance(item, MessageGone):
                if not item.done(session, language):
                    return False
                found.append(at)
                continue
            if isinstance(item, TheTexts):
                # Said once the last line is, each line where the one before ended.
                joined = " ".join(said[at:])
                position = 0
                for line in lines:
                    where = joined.find(line, position)
                    if where < 0:
                        return False
                    position = where + len(line)
                if TheTexts.FINISHED not in session.speech.snapshot()[log_start:]:
                    return False
                found.append(at)
                at = len(said)
                continue
            while at < len(said) and not matches(item, said[at], language, lines):
                at += 1
            if at == len(said):
                return False
            found.append(at)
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
    if not found:
        return start, start
    return start + found[0], start + found[-1]


def check_not_said(session, wanted, language, after, until, step):
    """What a step wanted not said, between its last wanted utterance and the next step's first."""
    for item in wanted:
        if isinstance(item, Then):
            between = session.speech.utterances()[after + 1:until]
            if item.words[language] in between:
                raise Failure(f"step {step}: {item.words[language]!r} said, heard {between}")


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
        if isinstance(w, Then):
            return "then not " + w.words[language]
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
    try:
        with Session(environment) as session:
            session.start_screen_reader()
            # The first step hears the window from its start.
            start = len(session.speech.utterances())
            program_start = len(session.speech.snapshot())
            # No calculator to be found: the program looks on its PATH, here empty.
            session.start_program(program, TITLE[language], {"PATH": ""})
            before = None  # the step before: its wanted items and where its last was heard
            for step, (keys, wanted) in enumerate(STEPS):
                if step > 0:
                    start = len(session.speech.utterances())
                log_start = len(session.speech.snapshot())
                if keys is not None:
                    session.key(keys)
                if show:
                    import time
                    time.sleep(1.0)
                    print(step, keys, session.speech.utterances()[start:])
                    continue
                first, last = expect(session, start, log_start, wanted, language, lines,
                                     f"{step} ({keys})")
                if before is not None:
                    check_not_said(session, before[0], language, before[1], first, step - 1)
                before = (wanted, last)
                if not session.program_running():
                    raise Failure(f"the program ended at step {step} ({keys})")
            # What Orca made of the program's events, before it hears the program go.
            log = session.speech.snapshot()[program_start:]
            # Ended as a desktop session ends it: a key that closed it would still wait in Qt's
            # bridge for the screen reader's answer, which a leak check counts as lost.
            session.program.terminate()
            wait_until("the program to close", lambda: not session.program_running())
            if session.program.returncode != 0:
                raise Failure(f"the program ended with status {session.program.returncode}")
            errors = [e for e in LOG_ERRORS.findall(log) if e not in ORCA_OWN_ERRORS]
            if errors and not show:
                raise Failure(f"Orca's log has errors: {errors}")
    except Failure as failure:
        print(f"FAIL ({language}): {failure}", file=sys.stderr)
        return 1
    print(f"{len(STEPS)} steps heard ({language})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
