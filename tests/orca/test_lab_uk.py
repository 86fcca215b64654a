#!/usr/bin/python3
"""A blind student in a Ukrainian school does the lab with Orca, on a Ukrainian desktop, with
speech-dispatcher's espeak-ng voice speaking Ukrainian: the generator switched on, a frequency
chosen, the microphone moved, an answer typed and checked, each heard in Ukrainian, as read from
Orca's debug log. The steps and their checks are those of test_lab.py.
   test_lab_uk.py PROGRAM   (inside scripts/with-xorg)
With --show, prints what was said after each step."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_lab  # noqa: E402
from atspi_session import WAIT_S, Failure, Session, generated_locale, wait_until  # noqa: E402
from test_lab import Reading, expect  # noqa: E402

test_lab.READING["uk"] = r"\d+ см, \d+ см(, максимум \d+)?(, рівень \d+)?"


class Heard:
    """What must be heard, as a pattern: the program's own words exactly, Orca's words for a
    role and a state as it has them (Orca 43 says "звичайна кнопка" for a push button)."""

    def __init__(self, pattern):
        self.pattern = re.compile(pattern)

    def __eq__(self, said):
        return isinstance(said, str) and self.pattern.fullmatch(said) is not None

    def __repr__(self):
        return self.pattern.pattern


def uk(text):
    return {"uk": text}


def heard(pattern):
    return {"uk": Heard(pattern)}


BUTTON = r"(звичайна )?кнопка\.?"
# (keys, what must be said after them, in this order; other speech may come between)
STEPS = [
    (None, [heard("Заставка " + BUTTON)]),
    ("Tab", [heard("Хід роботи " + BUTTON)]),
    ("Tab", [heard("Експеримент " + BUTTON)]),
    # The experiment screen: its name, then the switch with its state.
    ("space", [heard(r"Експеримент.* панель\.?.*"), heard("Генератор " + BUTTON),
               heard(r"вимк\.?")]),
    # Switched on, with the level meter's reading.
    ("space", [uk("увімк, рівень 800")]),
    ("Tab", [heard(r"Частота 400 Гц\b.*")]),
    ("Tab", [heard(r"Частота 600 Гц\b.*")]),
    ("Tab", [heard(r"Частота 800 Гц\b.*")]),
    ("space", [uk("частота 800 Гц")]),
    ("Tab", [heard(r"Частота 1000 Гц\b.*")]),
    ("Tab", [heard(r"Рівень 1\b.*")]),
    ("Tab", [heard(r"Рівень 2\b.*")]),
    ("Tab", [heard(r"Рівень 3\b.*")]),
    ("Tab", [heard(r"Рівень 4\b.*")]),
    ("Tab", [heard(r"Мікрофон.* повзунок.*"), heard(r"246 см, 828 см\.?")]),
    # The first step with the generator on says the level the meter now shows.
    ("Right", [Reading(uk("246 см, 827 см, рівень 1000"))]),
    ("End", [Reading(uk("766 см, 258 см"))]),
    ("shift+Left", [Reading(uk("757 см, 262 см, максимум 12, рівень 2000"))]),
    # The answer sheet, each field by its caption.
    ("Tab", [heard(r"Довжина ходу лівої хвилі:? ?:? текст.*")]),
    ("Tab", [heard(r"Довжина ходу правої хвилі:? ?:? текст.*")]),
    ("Tab", [heard(r"Номер максимуму:? ?:? текст.*")]),
    ("Tab", [heard(r"Довжина хвилі:? ?:? текст.*")]),
    ("4", [uk("4")]),
    ("1", [uk("1")]),
    ("Tab", [heard("Перевірити " + BUTTON)]),
    # The result with the Ukrainian locale's decimal comma, at each press.
    ("space", [uk("41,25")]),
    ("space", [uk("41,25")]),
]
# What Orca tells of its voice: speech-dispatcher speaks Ukrainian.
VOICE = re.compile(r"SD rate .*language '?uk(-ua)?\b")


def main(argv):
    show = "--show" in argv
    argv = [a for a in argv if a != "--show"]
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = argv[1]
    voices = subprocess.run(["espeak-ng", "--voices=uk"], capture_output=True, text=True)
    if " uk " not in voices.stdout:
        print("FAIL (uk): espeak-ng has no Ukrainian voice (espeak-ng-data)", file=sys.stderr)
        return 1
    environment = {"LANG": "uk_UA.UTF-8", "LC_ALL": "", "LANGUAGE": ""}
    locpath = generated_locale(os.path.join(os.path.dirname(os.path.abspath(program)),
                                            "locales"), "uk_UA")
    if locpath:
        environment["LOCPATH"] = locpath
    try:
        with Session(environment) as session:
            session.start_screen_reader()
            session.start_program(program, "Інтерференція звукових хвиль")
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
                expect(session, start, log_start, wanted, "uk", [], f"{step} ({keys})")
                if not session.program_running():
                    raise Failure(f"the program ended at step {step} ({keys})")
            if not VOICE.search(session.speech.snapshot()):
                raise Failure("speech-dispatcher was not asked for Ukrainian")
            session.program.terminate()
            wait_until("the program to close", lambda: not session.program_running())
            if session.program.returncode != 0:
                raise Failure(f"the program ended with status {session.program.returncode}")
    except Failure as failure:
        print(f"FAIL (uk): {failure}", file=sys.stderr)
        return 1
    print(f"{len(STEPS)} steps heard (uk)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
