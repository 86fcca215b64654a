#!/usr/bin/python3
"""The web edition in a real browser, against the packed folder served on 127.0.0.1 by
scripts/serve-web, as a pupil's browser would load it: Chromium, Firefox or WebKit, each driven
the way its own test tools drive it (tests/support/browsers.py).

    test_web.py --engine ENGINE --package FOLDER --tools DIR --golden DIR [--update] CASE

CASE is one of the functions named in CASES below; each runs the same in every engine. A case's
page must leave nothing in the console, unless the case breaks the browser on purpose. --update
writes the golden pictures instead of comparing with them (look at them before committing). The
sound cases run inside scripts/with-pulse, whose sink they record; Firefox and WebKit inside
scripts/with-xorg."""
import argparse
import glob
import io
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.realpath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))
from browsers import ENGINES, BrowserError, has_touch, open_browser, wait_until  # noqa: E402
import compare_screens  # noqa: E402

WIDTH, HEIGHT = 992, 669
BLOCK = 2048 / 44100

# Run in every page before its own scripts: counts the frames the program draws (Qt draws
# through WebGL), notes the audio context the page makes, the times its sound processor plays
# blocks at, the silences it sets and the times of pointer releases, all in the context's time.
PROBE = r"""
window.__lab = {draws: 0, firstDraw: -1, blocks: [], silences: [], releases: [], context: null,
                progress: [], path: "", played: [], stops: [], stopsHeard: [], stalls: 0};
(function () {
  var lab = window.__lab;
  [window.WebGLRenderingContext, window.WebGL2RenderingContext].forEach(function (gl) {
    if (!gl) return;
    ["drawArrays", "drawElements"].forEach(function (name) {
      var draw = gl.prototype[name];
      gl.prototype[name] = function () {
        lab.draws++;
        if (lab.firstDraw < 0) lab.firstDraw = performance.now();
        return draw.apply(this, arguments);
      };
    });
  });
  var Native = window.AudioContext;
  if (!Native) return;
  window.AudioContext = class extends Native {
    constructor(options) { super(options); lab.context = this; }
  };
  var make = Native.prototype.createScriptProcessor;
  Native.prototype.createScriptProcessor = function () {
    var node = make.apply(this, arguments);
    lab.path = "script-processor";
    node.addEventListener("audioprocess", function (e) {
      lab.blocks.push({plays: e.playbackTime, made: e.target.context.currentTime});
    });
    return node;
  };
  // The worklet's path: what its processor says of each block, and the stop requests.
  var Worklet = window.AudioWorkletNode;
  if (Worklet) {
    window.AudioWorkletNode = class extends Worklet {
      constructor(context, name, options) {
        super(context, name, options);
        lab.path = "worklet";
        this.port.addEventListener("message", function (e) {
          var m = e.data;
          if (m.stopped)
            lab.stopsHeard.push(m.frame / context.sampleRate);
          else
            lab.played.push({began: m.began, frame: m.frame, least: m.least,
                             starved: m.starved, dropped: !!m.dropped, ended: !!m.ended});
        });
        var port = this.port, post = port.postMessage;
        port.postMessage = function (m) {
          if (m && m.stop)
            lab.stops.push(context.currentTime);
          return post.apply(port, arguments);
        };
      }
    };
  }
  var set = AudioParam.prototype.setValueAtTime;
  AudioParam.prototype.setValueAtTime = function (value, when) {
    lab.silences.push({value: value, when: when, at: lab.context ? lab.context.currentTime : -1});
    return set.apply(this, arguments);
  };
  // The loading bar's values as the page sets them.
  lab.progress = [];
  document.addEventListener("DOMContentLoaded", function () {
    var bar = document.getElementById("progress");
    if (bar)
      new MutationObserver(function () { lab.progress.push(Number(bar.value)); })
          .observe(bar, {attributes: true});
  });
  window.addEventListener("pointerup", function () {
    lab.releases.push(lab.context ? lab.context.currentTime : -1);
  }, true);
})();
"""

# A browser without WebAudio, as one with it switched off looks to a page.
NO_WEBAUDIO = "delete window.AudioContext; delete window.webkitAudioContext;"
# Browsers that make the context in the click and then keep it from starting: it stays
# suspended, and resume() never settles, or is refused at once.
KEPT_FROM_STARTING = """(function() {
    var Real = window.AudioContext;
    window.AudioContext = function(options) {
        var context = new Real(options);
        Object.defineProperty(context, "state", {get: function() { return "suspended"; }});
        context.resume = function() { return %s; };
        return context;
    };
})();"""
STALLED_WEBAUDIO = KEPT_FROM_STARTING % "new Promise(function() {})"
REFUSED_WEBAUDIO = KEPT_FROM_STARTING % "Promise.reject(new DOMException('refused'))"

# The window's titles, as a page's title shows them (runs of spaces as one), in every language
# the lab comes in, in the order of its choice on the title screen.
TITLES = {
    "ru": "Интерференция звуковых волн (авторский коллектив разработчиков программы)",
    "uk": "Інтерференція звукових хвиль (авторський колектив розробників програми)",
    "kk": "Дыбыс толқындарының интерференциясы (бағдарлама авторларының ұжымы)",
    "en": "Interference of sound waves (the program's team of authors)",
    "de": "Interferenz von Schallwellen (das Autorenteam des Programms)",
    "es": "Interferencia de ondas sonoras (equipo de autores del programa)",
    "fr": "Interférence des ondes sonores (l’équipe d’auteurs du programme)",
}
RU_TITLE, EN_TITLE = TITLES["ru"], TITLES["en"]
LANGUAGES = list(TITLES)

# Places in the window (its own pixels): the bottom buttons, the generator's panel, the bench.
BUTTONS = {"title": (65, 644), "procedure": (201, 644), "experiment": (337, 644),
           "calculator": (473, 644), "close": (900, 644)}
SWITCH = (554, 191)
FREQUENCY = {1: (436, 191), 2: (457, 191), 3: (478, 191), 4: (499, 191)}
LEVEL = {1: (590, 191), 2: (611, 191), 3: (632, 191), 4: (653, 191)}
# The microphone: its picture's left edge on the bench plus the bench's place in the window.
BENCH_X, BENCH_Y = 8, 8
MIC_GRAB = (BENCH_X + 100 + 33, BENCH_Y + 345 + 60)
MIDDLE_MAXIMUM_LEFT = 487
ED_O = (640, 556)
CHECK, RESET = (780, 556), (916, 556)
NO_WEBAUDIO_OK = (773, 349)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Lab:
    """The packed folder on a server of its own, and a browser that has loaded the lab."""
    quiet = False

    def __init__(self, options, width=1024, height=768, scale=1, languages="ru-RU,ru",
                 before_load="", wait_for_title=True, webgl=True, env=None, quiet=True, query="",
                 package=None):
        """quiet: the console must hold no error when the lab closes; query: the address's
        (?lang=CODE); package: another folder than the one tested."""
        package = package or options.package
        self.quiet = quiet
        self.server = subprocess.Popen(
            [os.path.join(TOP, "scripts", "serve-web"), package, "--port", "0", "--quiet"],
            stdout=subprocess.PIPE, text=True)
        self.browser = None
        try:
            self.url = self.server.stdout.readline().strip()
            check(self.url.startswith("http://127.0.0.1:"), "serve-web gave no address")
            self.browser = open_browser(options.engine, width, height, scale, languages,
                                        PROBE + before_load, env, webgl)
            self.started = time.monotonic()
            self.browser.navigate(self.url + query)
            if wait_for_title:
                self.wait_for_title()
        except Exception:
            self.close()
            raise

    def close(self):
        if self.browser:
            self.browser.close()
            self.browser = None
        self.server.terminate()
        self.server.wait(10)

    def __enter__(self):
        return self

    def __exit__(self, kind, *exc):
        try:
            if kind is None and self.quiet:
                errors = self.browser.console_errors()
                check(not errors, "the console holds errors: %s" % errors)
        finally:
            self.close()

    def wait_for_title(self, title=None, seconds=60):
        """Until the page's title is the window's (in `title` if given), then the window rests."""
        wait_until(lambda: self.title() == title if title else self.title() in TITLES.values(),
                   seconds, "the lab to start (the page's title to become the window's, %r; "
                   "the page says %r)" % (title or "any", self.status()))
        self.settle()

    def open(self, query, title):
        """The lab loaded again at the address with `query`, in the language of `title`."""
        self.browser.navigate(self.url + query)
        self.wait_for_title(title)

    def js(self, expression):
        return self.browser.evaluate(expression)

    def title(self):
        return self.js("document.title")

    def settle(self, quiet=0.25, seconds=15):
        """Waits until the program has drawn at least once and then not for `quiet` seconds."""
        wait_until(lambda: self.js("window.__lab.draws") > 0, seconds, "the first frame")
        last = [self.js("window.__lab.draws"), time.monotonic()]

        def still():
            now = self.js("window.__lab.draws")
            if now != last[0]:
                last[0], last[1] = now, time.monotonic()
            return time.monotonic() - last[1] >= quiet
        wait_until(still, seconds, "the window to rest")

    def window(self):
        """The canvas in CSS pixels of the page: left, top, width, height."""
        r = self.js("(function(){var c=document.querySelector('#screen canvas');"
                    "if(!c)return null;var b=c.getBoundingClientRect();"
                    "return [b.left,b.top,b.width,b.height];})()")
        check(r is not None, "the page has no canvas")
        return r

    def at(self, point):
        left, top, width, height = self.window()
        return (left + point[0] * width / WIDTH, top + point[1] * height / HEIGHT)

    def click(self, point, settle=True):
        self.browser.click(*self.at(point))
        if settle:
            self.settle()

    def shot(self):
        """The window as the screen shows it, in device pixels."""
        # Engines put a canvas at half a pixel on the nearest whole one, the screenshot's box
        # may not: take it where the canvas is drawn.
        ratio = self.js("window.devicePixelRatio")
        left, top, width, height = (math.floor(v * ratio + 0.5) / ratio for v in self.window())
        png = self.browser.screenshot(left, top, width, height)
        return np.asarray(Image.open(io.BytesIO(png)).convert("RGB"))

    def status(self):
        """What the page says in place of the window; empty while the window shows."""
        return self.js("(function(){var s=document.getElementById('status'),"
                       "t=document.getElementById('status-text');"
                       "return s && t && !s.hidden ? t.textContent : '';})()")

    def announced(self):
        return self.js("document.getElementById('announcer').textContent")


# ---- pictures

# The level meter draws its bars in shades of a random sequence seeded from the clock: no two
# runs show the same, so pictures are compared without it.
METER = (BENCH_X + 529, BENCH_Y + 56, 105, 97)


def without_meter(picture):
    scale = picture.shape[1] / WIDTH
    x, y, w, h = (round(v * scale) for v in METER)
    picture = picture.copy()
    picture[y:y + h, x:x + w] = 0
    return picture


def differing_share(path, picture):
    want = np.asarray(Image.open(path).convert("RGB"))
    if want.shape != picture.shape:
        return 1.0
    return (np.abs(want.astype(int) - picture.astype(int)).max(axis=2) > 16).mean()


def engine_of(options):
    return getattr(options, "engine", "chromium")


def golden_path(options, name):
    """The engine's own golden picture NAME where it has one, else Chromium's."""
    own = os.path.join(options.golden, engine_of(options), name + ".png")
    return own if os.path.exists(own) else os.path.join(options.golden, name + ".png")


def golden(options, name, picture):
    """Compares with the golden picture NAME.png, or writes it with --update. An engine that
    draws the same screen otherwise than Chromium (another placing of the canvas on the page,
    other glyph edges) has its own picture of it in a folder of its name, which --update in that
    engine writes only where Chromium's does not match."""
    common = os.path.join(options.golden, name + ".png")
    own = os.path.join(options.golden, engine_of(options), name + ".png")
    picture = without_meter(picture)
    if options.update:
        if engine_of(options) == "chromium":
            path = common
        elif os.path.exists(common) and differing_share(common, picture) <= 0.0005:
            if os.path.exists(own):
                os.remove(own)
            return
        else:
            path = own
            os.makedirs(os.path.dirname(own), exist_ok=True)
        Image.fromarray(picture).save(path, optimize=True)
        print("wrote", path)
        return
    path = golden_path(options, name)
    check(os.path.exists(path), "no golden picture %s (make it with --update)" % path)
    share = differing_share(path, picture)
    if share > 0.0005:
        keep = os.environ.get("SI_KEEP")
        if keep:
            Image.fromarray(picture).save(os.path.join(keep, name + ".png"))
        raise Failure("%s differs from its golden picture %s in %.2f %% of its pixels"
                      % (name, os.path.relpath(path, options.golden), share * 100))


def matches_golden(options, name, picture):
    try:
        golden(options, name, picture)
        return True
    except Failure:
        return False


def same(a, b, what):
    a, b = without_meter(a), without_meter(b)
    if not (a.shape == b.shape and np.array_equal(a, b)):
        keep = os.environ.get("SI_KEEP")
        if keep:
            for n, picture in (("a", a), ("b", b)):
                Image.fromarray(picture).save(os.path.join(keep, "%s-%s.png" % (what, n)))
        raise Failure("%s differ" % what)


def panel(picture):
    """The screen above the bottom buttons, whose focus frame follows the last click."""
    return picture[:picture.shape[0] * 617 // HEIGHT]


# ---- the cases

def three_screens(lab):
    """The title, procedure and experiment screens, shown by their buttons from the start."""
    shots = {"title": lab.shot()}
    lab.click(BUTTONS["procedure"])
    shots["procedure"] = lab.shot()
    lab.click(BUTTONS["experiment"])
    shots["experiment"] = lab.shot()
    return shots


def held_to_references(options, language, shots):
    """Each screen against the web edition's golden picture and, cell by cell, against the
    desktop's picture of it in that language: the same layout, nothing cut or moved."""
    for name, picture in shots.items():
        golden(options, "%s-%s" % (name, language), picture)
    if not options.update:
        desktop = os.path.join(TOP, "docs", "" if language == "ru" else language)
        check(compare_screens.matches(desktop, shots),
              "the %s screens do not match the desktop's layout" % language)


def screens(options, language):
    """The three screens against the web edition's golden pictures and the desktop's."""
    languages = "en-US,en" if language == "en" else "ru-RU,ru"
    with Lab(options, languages=languages) as lab:
        check(lab.title() == TITLES[language], "the page's title is %r" % lab.title())
        check(lab.js("document.documentElement.lang") == language,
              "the page's language is %r" % lab.js("document.documentElement.lang"))
        # The loading bar went up while the code came in.
        progress = lab.js("window.__lab.progress")
        check(any(0 < p < 100 for p in progress) and progress[-1] == 100,
              "the loading bar showed %s" % progress)
        shots = three_screens(lab)
    held_to_references(options, language, shots)


def screens_ru(options):
    screens(options, "ru")


def screens_en(options):
    screens(options, "en")


def qt_texts(options, lab, language):
    """An answer field's context menu, in the language's Qt texts (Kazakh's Russian), against
    its golden picture. Not in WebKit, whose driver never lets a right button go."""
    if engine_of(options) == "webkit":
        return
    lab.browser.click(*lab.at(ED_O), button="right")
    lab.settle()
    golden(options, "menu-" + language, lab.shot())
    lab.browser.key("Escape")
    lab.settle()


def screens_languages(options):
    """Each translation's three screens, opened one after another in one browser as ?lang=CODE,
    against pictures of their own and the desktop's of that language; and in every language Qt's
    own texts, an answer field's context menu."""
    with Lab(options) as lab:
        for language in LANGUAGES:
            lab.open("?lang=" + language, TITLES[language])
            check(lab.js("document.documentElement.lang") == language,
                  "?lang=%s gives a page in %r" % (language,
                                                   lab.js("document.documentElement.lang")))
            shots = three_screens(lab)
            qt_texts(options, lab, language)
            # (Russian's and English's screens are screens-ru's and screens-en's.)
            if language not in ("ru", "en"):
                held_to_references(options, language, shots)


# The program's instance, kept where the tests' own program is asked for its measure of its
# texts: the page makes it through createQtAppInstance, which the program's script defines.
INSTANCE_PROBE = r"""
(function () {
  var make;
  Object.defineProperty(window, "createQtAppInstance", {configurable: true,
    set: function (f) { make = f; },
    get: function () {
      return make && function (options) {
        return make(options).then(function (i) { window.__lab.instance = i; return i; });
      };
    }});
})();
"""
TEXTS_OUT_OF_PLACE = ("(function(){var i=window.__lab.instance;"
                      "return i?JSON.parse(i.UTF8ToString(i._si_texts_out_of_place())):null;})()")


def texts_fit(options):
    """Every text of every language in its place, measured by the program in the browser with the
    faces and the Qt it runs with, as the desktop's tests measure them: at the start (every
    screen's texts), with the generator on at 1000 Hz and the highest level, after a Check, and
    with the calculator open. The tests' program (--checked) is the lab's with that measure."""
    check(options.checked, "no --checked folder (scripts/package-web with SI_WEB_CHECKS=ON)")
    with Lab(options, package=options.checked, before_load=INSTANCE_PROBE) as lab:
        for language in LANGUAGES:
            lab.open("?lang=" + language, TITLES[language])

            def in_place(state):
                found = lab.js(TEXTS_OUT_OF_PLACE)
                check(found == [], "%s, %s: texts out of place: %s" % (language, state, found))
            in_place("at the start")
            lab.click(BUTTONS["experiment"])
            for point in (SWITCH, FREQUENCY[4], LEVEL[4]):
                lab.click(point)
            lab.click(ED_O)
            lab.browser.type("33")
            lab.click(CHECK)
            in_place("generator on at 1000 Hz, level 4, checked")
            lab.click(BUTTONS["calculator"])
            in_place("the calculator open")


def languages(options):
    """The page's language and the program's edition follow navigator.languages: the first of
    them that the lab comes in, Russian where none is. An engine that gives the page only the
    first of the user's languages (WebKit) is held to the rule for what it gives."""
    for accept in ("en-US,ru", "ru,en-US", "de-DE,en", "it-IT,uk,en", "pt-BR,pt"):
        with Lab(options, languages=accept) as lab:
            given = lab.js("navigator.languages")
            check(given and given[0].split("-")[0] == accept.split(",")[0].split("-")[0],
                  "with %s the page's languages are %s" % (accept, given))
            codes = [g.lower().split("-")[0] for g in given] + ["ru"]
            want = next(c for c in codes if c in TITLES)
            check(lab.js("document.documentElement.lang") == want and lab.title() == TITLES[want],
                  "with %s the page is %r, %r" % (given, lab.js("document.documentElement.lang"),
                                                   lab.title()))


def lang_parameter(options):
    """?lang=kk opens the Kazakh edition in a browser whose languages are English: the page, the
    window, its pictures' lettering, Qt's texts (Russian's) and the manifest; a code that the
    lab does not come in is left for the browser's languages."""
    with Lab(options, languages="en-US,en", query="?lang=kk") as lab:
        check(lab.title() == TITLES["kk"] and lab.js("document.documentElement.lang") == "kk",
              "?lang=kk gives %r in %r" % (lab.title(), lab.js("document.documentElement.lang")))
        check(lab.js("document.querySelector('link[rel=manifest]').getAttribute('href')")
              == "manifest-kk.webmanifest", "?lang=kk keeps another manifest")
        golden(options, "title-kk", lab.shot())
        lab.click(BUTTONS["experiment"])
        qt_texts(options, lab, "kk")
        lab.open("?lang=xx", TITLES["en"])


# The language choice on the title screen (window pixels): its button, and its menu's items
# below it, one for each language in the order of LANGUAGES.
CHOICE = (915, 27)
CHOICE_ITEM = {code: (900, 52 + 25 * i) for i, code in enumerate(LANGUAGES)}


def choice(options):
    """The title screen's choice opens the page again in the language taken: by keyboard (Tab to
    it after the bottom buttons, Space, the arrows, Enter) and by mouse; the language shown,
    taken again, opens nothing."""
    with Lab(options) as lab:
        # From "Заставка", which has the focus at the start, through the other bottom buttons.
        for _ in range(5):
            lab.browser.key("Tab")
        lab.browser.key(" ")
        lab.settle()
        golden(options, "choice-open", lab.shot())
        lab.js("window.__stayed = true")
        lab.browser.key("Enter")
        lab.settle()
        check(lab.js("window.__stayed === true && location.search === ''"),
              "taking the language shown opened the page again")
        lab.browser.key(" ")
        lab.settle()
        for _ in range(LANGUAGES.index("de")):
            lab.browser.key("ArrowDown")
        lab.browser.key("Enter")
        lab.wait_for_title(TITLES["de"])
        check(lab.js("location.search") == "?lang=de" and
              lab.js("document.documentElement.lang") == "de",
              "the keyboard's choice opened %r" % lab.js("location.href"))
        lab.click(CHOICE)
        lab.click(CHOICE_ITEM["fr"], settle=False)
        lab.wait_for_title(TITLES["fr"])
        check(lab.js("location.search") == "?lang=fr", "the mouse's choice opened %r"
              % lab.js("location.href"))


def buttons(options):
    """Every bottom button: the screens, the calculator, and closing."""
    with Lab(options) as lab:
        title = lab.shot()
        lab.click(BUTTONS["procedure"])
        procedure = lab.shot()
        lab.click(BUTTONS["experiment"])
        experiment = lab.shot()
        lab.click(BUTTONS["title"])
        same(panel(lab.shot()), panel(title), "the title screen after its button and at start")
        lab.click(BUTTONS["procedure"])
        same(panel(lab.shot()), panel(procedure), "the procedure screen twice")
        lab.click(BUTTONS["experiment"])
        same(panel(lab.shot()), panel(experiment), "the experiment screen twice")
        lab.click(BUTTONS["calculator"])
        check(not np.array_equal(panel(lab.shot()), panel(experiment)), "no calculator opened")
        lab.click(BUTTONS["close"])
        wait_until(lambda: lab.status() == "Лабораторная работа закрыта.", 10,
                   "the page to say that the lab has closed (it says %r)" % lab.status())


def drag_to_middle(lab, touch):
    """Drags the microphone from its start to the middle maximum; returns the picture taken while
    the finger or the button is still down, and the one after the release."""
    start = lab.at(MIC_GRAB)
    end = lab.at((MIC_GRAB[0] + MIDDLE_MAXIMUM_LEFT - 100, MIC_GRAB[1]))
    steps = [(start[0] + (end[0] - start[0]) * k / 20, start[1]) for k in range(21)]
    move = lab.browser.touch if touch else lab.browser.pointer
    if not touch:
        move("move", *steps[0])
    move("down", *steps[0])
    for at in steps[1:]:
        move("move", *at)
    lab.settle()
    during = lab.shot()
    scrolled = lab.js("[window.scrollX, window.scrollY, window.visualViewport.scale]")
    move("up", *steps[-1])
    check(scrolled == [0, 0, 1], "the page scrolled or zoomed during the drag: %s" % scrolled)
    lab.settle()
    return during, lab.shot()


def drags(options):
    """A mouse drag and a touch drag of the microphone to the middle maximum, generator on: the
    same readings ("472", "472", "0") and the same rays."""
    pictures = {}
    for touch in (False, True) if has_touch(options.engine) else (False,):
        with Lab(options) as lab:
            lab.click(BUTTONS["experiment"])
            lab.click(SWITCH)
            during, after = drag_to_middle(lab, touch)
            wait_until(lambda: "Микрофон" in lab.announced(), 5, "the readings to be announced")
            said = lab.announced()
            check(said == "Микрофон: 472 см, 472 см, максимум 0, уровень 2000",
                  "after the %s drag the page announces %r" % ("touch" if touch else "mouse", said))
            pictures[touch] = (during, after)
    if True in pictures:
        same(pictures[False][0], pictures[True][0], "the rays of a mouse and a touch drag")
        same(pictures[False][1], pictures[True][1], "the readings after a mouse and a touch drag")
    golden(options, "drag-during", pictures[False][0])
    golden(options, "drag-after", pictures[False][1])


def keys(options):
    """The microphone's keys move it as a drag does; the readings are announced."""
    with Lab(options) as lab:
        lab.click(BUTTONS["experiment"])
        lab.click(SWITCH)
        wait_until(lambda: lab.announced() == "Генератор включён, уровень 800", 5,
                   "the switch to be announced (the page says %r)" % lab.announced())
        # Tab from the switch through the eight generator buttons to the microphone.
        for _ in range(9):
            lab.browser.key("Tab")
        for key, want in (("End", "Микрофон: 766 см, 258 см"),
                          ("Home", "Микрофон: 246 см, 828 см, максимум 7, уровень 2000")):
            lab.browser.key(key)
            wait_until(lambda: lab.announced().startswith(want), 5,
                       "%r after %s (the page says %r)" % (want, key, lab.announced()))
        # From the left end: ten steps of 10 cm and three of 1 cm.
        for _ in range(10):
            lab.browser.key("ArrowRight", shift=True)
        for _ in range(3):
            lab.browser.key("ArrowRight")
        wait_until(lambda: lab.announced().startswith("Микрофон: 273 см, 730 см"), 5,
                   "the readings after the arrows (the page says %r)" % lab.announced())


def answers(options):
    """The answer sheet: typing (a point becomes a comma, a letter is refused), Check, Reset."""
    with Lab(options) as lab:
        lab.click(BUTTONS["experiment"])
        # Reset first, so that both pictures show its focus frame.
        lab.click(RESET)
        empty = lab.shot()
        lab.click(ED_O)
        lab.browser.type("8x2.5")
        lab.settle()
        lab.click(CHECK)
        wait_until(lambda: lab.announced() == "Длина волны по расчёту: 82,50 см", 5,
                   "the Check result (the page says %r)" % lab.announced())
        golden(options, "answers", lab.shot())
        # The field's context menu, in Russian from Qt's own texts compiled in. Not in WebKit:
        # its driver presses the right button and never lets it go (the page gets no pointerup,
        # and no later click).
        if options.engine != "webkit":
            lab.browser.click(*lab.at(ED_O), button="right")
            lab.settle()
            golden(options, "context-menu", lab.shot())
            lab.browser.key("Escape")
            lab.settle()
        lab.click(RESET)
        same(lab.shot(), empty, "the answer sheet after Reset and at start")


def calculator(options):
    """The calculator opens and computes, by its keys and by the keyboard."""
    with Lab(options) as lab:
        lab.click(BUTTONS["calculator"])
        golden(options, "calculator-open", lab.shot())
        for name in ("1", "2", "+", "3", "0", "="):
            lab.click(CALCULATOR_KEYS[name])
        golden(options, "calculator-42", lab.shot())
        lab.browser.type("1,5*4")
        lab.browser.key("Enter")
        lab.settle()
        golden(options, "calculator-6", lab.shot())


# The calculator's keys in the window's pixels: its window stands at the right of the bench,
# its keys in a grid of four columns, "=" across the last row.
CALCULATOR_KEYS = {key: (762 + 58 * column, 280 + 42 * row) for key, (column, row) in {
    "7": (0, 0), "8": (1, 0), "9": (2, 0), "÷": (3, 0), "4": (0, 1), "5": (1, 1), "6": (2, 1),
    "×": (3, 1), "1": (0, 2), "2": (1, 2), "3": (2, 2), "−": (3, 2), "C": (0, 3), "0": (1, 3),
    ",": (2, 3), "+": (3, 3), "=": (1.5, 4)}.items()}


def no_webaudio(options):
    """A browser without WebAudio: switching on shows the message, the switch reads "выкл"."""
    with Lab(options, before_load=NO_WEBAUDIO) as lab:
        lab.click(BUTTONS["experiment"])
        lab.click(SWITCH)
        golden(options, "no-webaudio", lab.shot())
        # The box goes with OK; the next click switches off as without the message.
        lab.click(NO_WEBAUDIO_OK)
        lab.click(SWITCH)
        golden(options, "no-webaudio-off", lab.shot())


def missing(options):
    """Without WebAssembly, or without WebGL, the page says so plainly in its language."""
    cases = (
        ("delete window.WebAssembly;", True, "ru-RU,ru", "", "Этот браузер не умеет запускать"),
        ("delete window.WebAssembly;", True, "en-US,en", "", "This browser cannot run WebAssembly"),
        ("delete window.WebAssembly;", True, "en-US,en", "?lang=kk", "Бұл браузер WebAssembly"),
        ("", False, "ru-RU,ru", "", "Этот браузер не даёт WebGL"),
        ("", False, "en-US,en", "", "This browser gives no WebGL"),
        ("", False, "de-DE,de", "", "Dieser Browser bietet kein WebGL"),
    )
    for script, webgl, languages, query, want in cases:
        with Lab(options, languages=languages, before_load=script, webgl=webgl, query=query,
                 wait_for_title=False, quiet=False) as lab:
            wait_until(lambda: lab.status().startswith(want), 30,
                       "%r on the page (it says %r)" % (want, lab.status()))
            language = query[-2:] or languages[:2]
            check(lab.js("document.documentElement.lang") == language,
                  "the page's language is %r" % lab.js("document.documentElement.lang"))


def single_file(options):
    """The single file opened from a file, as a pupil opens it from a USB stick: the lab starts
    with its elements for screen readers, its tone plays through the worklet, and the console
    holds no error. (Not in WebKit, whose driver cannot put the test's scripts first in a page
    from a file.)"""
    found = glob.glob(os.path.join(options.package, "*-web.html"))
    check(len(found) == 1, "the folder holds no single file (%s)" % found)
    with Lab(options, wait_for_title=False) as lab:
        # (Firefox lets its driver open a file only from a blank page.)
        lab.browser.navigate("about:blank")
        wait_until(lambda: lab.js("location.href") == "about:blank", 10, "a blank page")
        lab.browser.navigate("file://" + os.path.realpath(found[0]))
        wait_until(lambda: lab.title() == RU_TITLE, 60, "the lab to start from the file")
        lab.settle()
        # The page's elements for screen readers come with it, from its own script.
        wait_until(lambda: lab.js("document.activeElement.textContent") == "Заставка", 10,
                   "the focused button's element in the single file")
        lab.click(BUTTONS["experiment"])
        lab.click(SWITCH, settle=False)
        wait_until(lambda: lab.js("window.__lab.played.length") > 2, 10, "blocks played")
        check(lab.js("window.__lab.path") == "worklet",
              "the tone went through the %r path" % lab.js("window.__lab.path"))
        lab.click(SWITCH)


# The page's thread blocked for 200 ms of every second, as a slow tablet's layout or paint may
# block it.
BUSY_PAGE = """(function () {
    setInterval(function () {
        var end = performance.now() + 200;
        while (performance.now() < end) {}
        window.__lab.stalls++;
    }, 1000);
})();"""
# A browser without AudioWorklet, as a page from a plain http server sees any engine.
NO_WORKLET = "delete window.AudioWorkletNode; delete BaseAudioContext.prototype.audioWorklet;"
# How many blocks the worklet's path holds ahead (platform/sound_output_webaudio.cpp).
WORKLET_BLOCKS = 7


def record(options, play, steps, path, before_load=""):
    """Plays the lab with play(lab) inside a private PulseAudio pipe sink at 44.1 kHz and follows
    the recording with tone_steps through `steps`. Returns tone_steps's fields and the page's
    probe."""
    check(os.environ.get("SI_SOUND_KIND") == "pulse",
          "no sound server (run inside scripts/with-pulse)")
    work = tempfile.mkdtemp(prefix="web-sound-")
    recording = os.path.join(work, "recording.raw")
    # A sink whose every sample goes into a pipe, paced by the clock: nothing is lost when the
    # recorder is late, as it may be from a sink's monitor on a busy machine.
    fifo = os.path.join(work, "sink")
    os.mkfifo(fifo)
    module = subprocess.run(
        ["pactl", "load-module", "module-pipe-sink", "file=" + fifo, "sink_name=weblab",
         "format=s16le", "rate=44100", "channels=2", "use_system_clock_for_timing=yes"],
        capture_output=True, text=True, timeout=30)
    check(module.returncode == 0, "no pipe sink: " + module.stderr)
    env = dict(os.environ, PULSE_SINK="weblab")
    try:
        with open(recording, "wb") as out:
            recorder = subprocess.Popen(["cat", fifo], stdout=out)
            try:
                with Lab(options, env=env, before_load=before_load) as lab:
                    lab.click(BUTTONS["experiment"])
                    time.sleep(1)
                    play(lab)
                    probe = lab.js("(function(){var l=window.__lab;return {path:l.path,"
                                   "blocks:l.blocks,silences:l.silences,releases:l.releases,"
                                   "played:l.played,stops:l.stops,stopsHeard:l.stopsHeard,stalls:l.stalls};})()")
            finally:
                subprocess.run(["pactl", "unload-module", module.stdout.strip()], timeout=30)
                recorder.wait(10)
        result = subprocess.run([os.path.join(options.tools, "tone_steps"), recording] +
                                ["%d:%d" % step for step in steps],
                                capture_output=True, text=True, timeout=120)
    finally:
        if os.environ.get("SI_KEEP_RECORDING"):
            print("recording kept in", recording)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print(result.stdout.strip(), result.stderr.strip())
    check(probe["path"] == path, "the sound went through the %r path, not %r" %
          (probe["path"], path))
    check(result.returncode == 0, "the recording is not the generator's tone: " + result.stderr)
    fields = result.stdout.split()
    tone = {"start": int(fields[1]), "lost": int(fields[3]), "end": int(fields[5]),
            "blocks": [int(b) for b in fields[7:7 + len(steps)]],
            "gaps": int(fields[8 + len(steps)])}
    starved = 0
    if probe["path"] == "worklet":
        played = [p for p in probe["played"] if not p.get("dropped") and not p.get("ended")]
        starved = max([p.get("starved") or 0 for p in probe["played"]] + [0])
        # The emptiest the queue was when a block ended, before the stop emptied it.
        least = played[-2]["least"] / 44100
        print("the worklet played %d blocks, held %.0f ms at the least, ran dry %d times"
              % (len(played), least * 1000, starved))
    check(starved == 0, "the worklet ran dry %d times" % starved)
    check(tone["gaps"] == 0, "%d samples are missing inside the tone%s" % (
        tone["gaps"], ", with blocks waiting in the worklet: the browser's own output fell "
        "behind" if probe["path"] == "worklet" else ""))
    # The recorder may miss the very first frames of a new stream (PulseAudio's monitor does);
    # from there on nothing is missing.
    check(tone["lost"] < 2048, "the recording lacks %d frames of the tone's start" % tone["lost"])
    seconds = (tone["end"] - tone["start"]) / 44100
    check(seconds >= 60, "the tone lasted only %.1f s" % seconds)
    return tone, probe


def the_stop(tone, probe):
    """The context's clock and the recording agree, and the stop came within one block plus
    5 ms of the request. Returns the context's time of the tone's first frame."""
    if probe["path"] == "worklet":
        # What the processor played up to the silence set by the context's clock, if it played
        # on behind it (its stop message came late).
        cut = probe["silences"][-1]["when"] if probe["silences"] else float("inf")
        played = [p for p in probe["played"] if not p.get("dropped") and not p.get("ended") and
                  p["frame"] / 44100 <= cut + 1e-6]
        first = played[0]["began"] / 44100
        ended = played[-1]["frame"] / 44100
        asked = probe["stops"][-1]
        print("stop: the processor had it %.1f ms after the request" %
              ((probe["stopsHeard"][-1] - asked) * 1000))
    else:
        first = probe["blocks"][0]["plays"]
        ended = probe["silences"][-1]["when"]
        asked = probe["silences"][-1]["at"]
    frames = round((ended - first) * 44100)
    heard = tone["end"] - tone["start"]
    print("the sink played %d frames, the context %d" % (heard, frames))
    if probe["path"] == "worklet":
        # Every block the processor played reached the sink, and nothing else did. (The
        # context's clock may run ahead of what it rendered: a busy machine made Chromium's skip
        # 1536 frames that the sink never missed.) Where the recorder missed the first frames,
        # the tone's start is found by its sound, and a 400 Hz tone repeats every 441 frames.
        # The stream's end is set on a gain node by the context's clock, which Firefox and WebKit
        # apply a few render quanta off the block's end (384 and 640 frames seen): the end's
        # own precision is the stop's check below, so here a whole block is what counts.
        slack = (441 if tone["lost"] else 0) + 2047
        check(abs(len(played) * 2048 - heard) <= slack,
              "the processor played %d blocks, the sink %g" % (len(played), heard / 2048))
    else:
        # To the frame on a quiet machine; a busy one has been seen to shift the script
        # processor's reported play times by half a block.
        check(abs(frames - heard) <= 1024, "the sink played %d frames, the context %d" %
              (heard, frames))
    delay = ended - asked
    print("stop: the sound ended %.1f ms after the request" % (delay * 1000))
    check(0 <= delay <= BLOCK + 0.005, "the sound ended %.1f ms after the stop request" %
          (delay * 1000))
    if probe["path"] != "worklet":
        # No block made after the request played: the callback that made the last one played
        # ran before it.
        last = (heard - 1) // 2048
        check(probe["blocks"][last]["made"] <= asked, "a block made after the stop request played")
    return first


def sound_steps(options, path, before_load=""):
    def play(lab):
        lab.click(SWITCH, settle=False)
        time.sleep(20)
        lab.click(FREQUENCY[2], settle=False)
        time.sleep(20)
        lab.click(LEVEL[2], settle=False)
        time.sleep(22)
        lab.click(SWITCH, settle=False)
        time.sleep(1.5)
    tone, probe = record(options, play, ((400, 1000), (600, 1000), (600, 2000)), path,
                         before_load)
    blocks = tone["blocks"]
    check(all(b >= 100 for b in blocks), "too few blocks at a step: %s" % blocks)
    first = the_stop(tone, probe)
    # A change is heard from the first block made after it: as many blocks after the click as
    # the path holds ahead (the desktop's generator: one to two), plus the time the page takes
    # to pass the click on.
    ahead = WORKLET_BLOCKS if path == "worklet" else 2
    releases = probe["releases"]
    for step, click in ((1, releases[-3]), (2, releases[-2])):
        heard = first + sum(blocks[:step]) * BLOCK - click
        print("step %d heard %.1f ms after its click" % (step + 1, heard * 1000))
        check(0 < heard <= ahead * BLOCK + 0.02,
              "step %d was heard %.1f ms after its click" % (step + 1, heard * 1000))


def sound(options):
    """The tone through a private PulseAudio sink at 44.1 kHz, through the AudioWorklet,
    compared sample for sample with FillToneBlock for more than 60 s: 400 Hz at level 1000,
    then 600 Hz, then level 2000; the stop within one block plus 5 ms of the request."""
    sound_steps(options, "worklet")


def sound_fallback(options):
    """The same through the ScriptProcessorNode, where the browser has no AudioWorklet."""
    sound_steps(options, "script-processor", NO_WORKLET)


def sound_busy(options):
    """The tone holds with the page's thread blocked for 200 ms of every second: more than 60 s
    of it, sample for sample, without a gap."""
    def play(lab):
        lab.click(SWITCH, settle=False)
        time.sleep(0.5)
        lab.js(BUSY_PAGE)
        time.sleep(62)
        lab.click(SWITCH, settle=False)
        time.sleep(1.5)
    tone, probe = record(options, play, ((400, 1000),), "worklet")
    check(probe["stalls"] >= 55, "the page's thread was blocked only %d times" % probe["stalls"])
    the_stop(tone, probe)


CASES = {f.__name__.replace("_", "-"): f for f in (
    screens_ru, screens_en, screens_languages, texts_fit, languages, lang_parameter, choice,
    buttons, drags, keys, answers, calculator, no_webaudio, missing, single_file, sound,
    sound_fallback, sound_busy)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("--package", required=True)
    parser.add_argument("--tools", default="")
    parser.add_argument("--golden", required=True)
    parser.add_argument("--checked", default="", help="the tests' program's packed folder")
    parser.add_argument("--update", action="store_true")
    parser.add_argument("case", choices=sorted(CASES))
    options = parser.parse_args()
    try:
        CASES[options.case](options)
    except (Failure, BrowserError) as error:
        print("FAIL (%s in %s): %s" % (options.case, options.engine, error), file=sys.stderr)
        return 1
    print("ok", options.case, "in", options.engine)
    return 0


if __name__ == "__main__":
    sys.exit(main())
