"""The web edition's browsers behind one small interface, so that one test case runs in every
engine that pupils' devices run:

    chromium  headless Chromium over the DevTools protocol (devtools.py)
    firefox   Firefox ESR over WebDriver BiDi (webdriver_bidi.py)
    webkit    WebKitGTK's MiniBrowser through WebKitWebDriver, W3C WebDriver (webdriver_http.py)

    with open_browser("firefox", width=1024, height=768, languages="en-US,ru",
                      before_load=SCRIPT) as browser:
        browser.navigate(url)
        browser.evaluate("document.title")
        browser.click(x, y); browser.key("Tab"); browser.screenshot(x, y, w, h)
        browser.console_errors()

A new case is written once against Browser (below) and gets the engine by name: tests/web/
test_web.py takes --engine, and tests/web/CMakeLists.txt adds web.ENGINE.CASE for each engine,
Firefox and WebKit inside scripts/with-xorg (their WebGL needs an X display, where it runs in
software). Coordinates are CSS pixels of the viewport. Every wait has a bound; a browser that does
not answer in time is a BrowserError with a reason."""
import subprocess

from polling import poll

ENGINES = ("chromium", "firefox", "webkit")

# Put in front of every page's own scripts, in every engine: what the console gets as an error,
# noted in the page (console.error, errors thrown and not caught, rejections nobody handles), so
# that an engine whose driver has no console (WebKitWebDriver) is heard as well as the others.
CONSOLE_RECORDER = r"""
(function () {
  if (window.__console) return;
  var errors = window.__console = [];
  var error = console.error;
  console.error = function () {
    errors.push("console.error: " + Array.prototype.map.call(arguments, String).join(" "));
    return error.apply(console, arguments);
  };
  window.addEventListener("error", function (e) {
    errors.push("uncaught: " + (e.message || e.type) +
                (e.filename ? " (" + e.filename + ":" + e.lineno + ")" : ""));
  }, true);
  window.addEventListener("unhandledrejection", function (e) {
    var r = e.reason;
    errors.push("unhandled rejection: " + (r && r.stack ? r.stack : String(r)));
  });
})();
"""


class BrowserError(Exception):
    pass


def wait_until(condition, seconds, what, step=0.05):
    """Polls condition() until it is true; fails after `seconds` saying what it waited for."""
    value = poll(condition, seconds, step)
    if not value:
        raise BrowserError("waited %g s in vain for %s" % (seconds, what))
    return value


def end_process(process):
    """Ends a browser or driver that is still running: asked to stop, then killed after 10 s."""
    if process.poll() is None:
        process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(10)


class Browser:
    """One browser with one page. Each engine's class gives the primitives; the rest is here."""
    engine = ""
    # Whether the engine gives a page touch events (a finger's drag).
    has_touch = False

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- what each engine gives

    def close(self):
        raise NotImplementedError

    def navigate(self, url):
        """Starts loading url; does not wait for it."""
        raise NotImplementedError

    def evaluate(self, expression, await_promise=False):
        """The value of a JavaScript expression in the page (JSON-like values)."""
        raise NotImplementedError

    def screenshot(self, x, y, width, height):
        """A PNG of a rectangle of the viewport (CSS pixels), in device pixels."""
        raise NotImplementedError

    def pointer(self, kind, x, y, button="left"):
        """The mouse: kind "move", "down" or "up" at (x, y); button "left" or "right"."""
        raise NotImplementedError

    def touch(self, kind, x, y):
        """One finger: kind "down", "move" or "up" at (x, y)."""
        raise NotImplementedError

    def key(self, key, shift=False):
        """A key with a name (Tab, Enter, Escape, Backspace, ArrowLeft, ArrowRight, ArrowUp,
        ArrowDown, Home, End)
        or one character, pressed and released; with Shift held if asked."""
        raise NotImplementedError

    def engine_console_errors(self):
        """Errors the engine itself logged, where its driver tells them."""
        return []

    # ---- the same in every engine

    def click(self, x, y, button="left"):
        self.pointer("move", x, y)
        self.pointer("down", x, y, button)
        self.pointer("up", x, y, button)

    def drag(self, points):
        """Presses at the first point, moves through the others, releases at the last."""
        self.pointer("move", *points[0])
        self.pointer("down", *points[0])
        for at in points[1:]:
            self.pointer("move", *at)
        self.pointer("up", *points[-1])

    def touch_drag(self, points):
        self.touch("down", *points[0])
        for at in points[1:]:
            self.touch("move", *at)
        self.touch("up", *points[-1])

    def type(self, text):
        for c in text:
            self.key(c)

    def console_errors(self):
        """Every error of the page's console so far: the engine's own log where its driver has
        one, and what CONSOLE_RECORDER noted."""
        try:
            noted = self.evaluate("window.__console || []") or []
        except BrowserError as error:
            noted = ["the page could not be asked: %s" % error]
        return self.engine_console_errors() + noted


def has_touch(engine):
    """Whether the engine gives a page touch events: a finger's drag can be tested there."""
    return engine != "webkit"


def open_browser(engine, width=1024, height=768, scale=1, languages="ru-RU,ru", before_load="",
                 env=None, webgl=True):
    """A running browser of `engine` with one empty page: a viewport of width x height CSS
    pixels at device pixel ratio `scale`, the page's languages (navigator.languages, as far as
    the engine takes a list), `before_load` run in every document before its own scripts,
    the environment `env` (the sound server), WebGL switched off when asked."""
    script = CONSOLE_RECORDER + before_load
    if engine == "chromium":
        from devtools import Chromium
        return Chromium(width, height, scale, languages, script, env, webgl)
    if engine == "firefox":
        from webdriver_bidi import Firefox
        return Firefox(width, height, scale, languages, script, env, webgl)
    if engine == "webkit":
        from webdriver_http import WebKit
        return WebKit(width, height, scale, languages, script, env, webgl)
    raise BrowserError("no engine %r (one of %s)" % (engine, ", ".join(ENGINES)))
