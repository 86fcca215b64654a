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


def uk(text):
    return {"uk": text}


# (keys, what must be said after them, in this order; other speech may come between)
STEPS = [
    (None, [uk("Заставка звичайна кнопка.")]),
    ("Tab", [uk("Хід роботи звичайна кнопка.")]),
    ("Tab", [uk("Експеримент звичайна кнопка.")]),
    # The experiment screen: its name, then the switch with its state.
    ("space", [uk("Експеримент панель."), uk("Генератор звичайна кнопка."), uk("вимк.")]),
    ("space", [uk("увімк")]),
    ("Tab", [uk("Частота 400 Гц."), uk("виділена кнопка-перемикач")]),
    ("Tab", [uk("Частота 600 Гц."), uk("не виділена кнопка-перемикач")]),
    ("Tab", [uk("Частота 800 Гц.")]),
    ("space", [uk("виділена"), uk("800 Гц")]),
    ("Tab", [uk("Частота 1000 Гц.")]),
    ("Tab", [uk("Рівень 1.")]),
    ("Tab", [uk("Рівень 2.")]),
    ("Tab", [uk("Рівень 3.")]),
    ("Tab", [uk("Рівень 4.")]),
    ("Tab", [uk("Мікрофон повзунок."), uk("246 см, 828 см.")]),
    # The first step with the generator on says the level the meter now shows.
    ("Right", [Reading(uk("246 см, 827 см, рівень 1000"))]),
    ("End", [Reading(uk("766 см, 258 см"))]),
    ("shift+Left", [Reading(uk("757 см, 262 см, максимум 12, рівень 2000"))]),
    # The answer sheet, each field by its caption.
    ("Tab", [uk("757"), uk("Довжина ходу лівої хвилі текст.")]),
    ("Tab", [uk("Довжина ходу правої хвилі текст.")]),
    ("Tab", [uk("Номер максимуму текст.")]),
    ("Tab", [uk("Довжина хвилі текст.")]),
    ("4", [uk("4")]),
    ("1", [uk("1")]),
    ("Tab", [uk("Перевірити звичайна кнопка.")]),
    # The result with the Ukrainian locale's decimal comma, at each press.
    ("space", [uk("41,25")]),
    ("space", [uk("41,25")]),
]
# What Orca tells of its voice: speech-dispatcher speaks Ukrainian.
VOICE = re.compile(r"SD rate \S+, pitch \S+, volume \S+, language uk(-ua)?\n")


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
