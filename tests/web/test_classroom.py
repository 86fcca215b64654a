#!/usr/bin/python3
"""The web edition as a class gets it: any screen, offline after one visit, the single file with
no server, a server for the class, the error pages, and sound that the browser refuses. Headless
Chromium over the DevTools protocol (what only it offers: network conditions, touch, device
metrics), against the packed folder.

    test_classroom.py --package FOLDER --tools DIR --golden DIR [--update] CASE

CASE is one of the functions named in CASES below. The cases that record the tone run inside
scripts/with-pulse; "listen" makes network namespaces, as root."""
import argparse
import glob
import gzip
import http.client
import io
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

import brotli
import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.realpath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))
sys.path.insert(0, HERE)
from devtools import Browser, BrowserError, wait_until  # noqa: E402
from test_web import (BUTTONS, HEIGHT, NO_WEBAUDIO_OK, PROBE, REFUSED_WEBAUDIO,  # noqa: E402
                      STALLED_WEBAUDIO, SWITCH, FREQUENCY, TITLES, WIDTH, Failure, Lab, check,
                      drag_to_middle, golden, matches_golden)

SERVE = os.path.join(TOP, "scripts", "serve-web")
PACK = os.path.join(TOP, "scripts", "lib", "web-pack.py")
PROGRAM = "sound-interference"


def serve(folder, *args):
    """serve-web on the folder, on a free port unless one is given: the process and its first
    address."""
    server = subprocess.Popen([SERVE, folder, "--quiet"] + list(args) +
                              ([] if "--port" in args else ["--port", "0"]),
                              stdout=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip()
    if not address.startswith("http://"):
        server.terminate()
        server.wait(10)
        raise Failure("serve-web gave no address")
    return server, address


def stop(server):
    server.terminate()
    server.wait(10)


class Page(Lab):
    """A browser on the lab, set up before the page loads (touch, a phone's metrics, scripts),
    at any address; the server, when there is one, is the caller's."""

    def __init__(self, url, width=1024, height=768, scale=1, languages="ru-RU,ru",
                 before_load="", setup=None, wait_for_title=True, env=None, args=()):
        self.server = None
        self.browser = Browser(width, height, scale, args=["--accept-lang=" + languages] +
                               list(args), env=env, before_load=PROBE + before_load)
        try:
            if setup:
                setup(self.browser)
            self.url = url
            self.browser.navigate(url)
            if wait_for_title:
                self.wait_for_title()
        except Exception:
            self.close()
            raise

    def close(self):
        if self.browser:
            self.browser.close()
            self.browser = None


    def load(self, url=None):
        self.browser.navigate(url or self.url)
        self.wait_for_title()

    def metrics(self, width, height, scale=1, mobile=False, angle=None):
        """The page's size, as a resize of the window or, with an angle, a turn of the device."""
        params = {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile}
        if angle is not None:
            params["screenOrientation"] = {"type": "landscapePrimary" if angle % 180 else
                                           "portraitPrimary", "angle": angle}
        self.browser.call("Emulation.setDeviceMetricsOverride", params)

    def window(self):
        """The window on the page, in CSS pixels: left, top, width, height. The lab's box: the
        canvas gives the toolkit its own size, unscaled."""
        return self.js("(function(){var b=document.getElementById('lab').getBoundingClientRect();"
                       "return [b.left, b.top, b.width, b.height];})()")

    def canvas(self):
        return self.js("(function(){var c=document.querySelector('#screen canvas');"
                       "return [c.width, c.height];})()")

    def picture(self, scale=1):
        """The window in device pixels, or at `scale` of them."""
        left, top, width, height = self.window()
        png = self.browser.screenshot(left, top, width, height, scale=scale)
        return np.asarray(Image.open(io.BytesIO(png)).convert("RGB"))


def packed_single(package):
    found = glob.glob(os.path.join(package, PROGRAM + "-*-web.html"))
    check(len(found) == 1, "the folder holds no single file (%s)" % found)
    return found[0]


def copy_of(package, work):
    folder = os.path.join(work, os.path.basename(package))
    shutil.copytree(package, folder)
    return folder


def version_of(lab):
    return lab.js("document.querySelector('meta[name=version]').content")


# ---- any screen

# Pages of a projector at a pixel ratio of 2, a Chromebook, a tablet upright and sideways: the
# window's size on the page (CSS pixels) and the whole ratio it is drawn at. A page whose own
# ratio is near a whole one takes that size, each pixel the window's own (1004 x 768: 992 x 669);
# the others fill their width or their height, drawn at the next whole ratio above and reduced.
SCREENS = (
    # width, height, ratio, the window on the page, the ratio drawn at, the golden picture
    (1920, 1080, 2, (1602, 1080), 4, "fit-1920x1080-2"),
    (1366, 768, 1, (1139, 768), 2, "fit-1366x768-1"),
    (768, 1004, 1, (768, 518), 2, "fit-768x1004-1"),
    (1004, 768, 1, (992, 669), 1, "fit-1004x768-1"),
)


def drawn_at(lab, whole):
    """Whether the canvas holds `whole` pixels for each of the window's: the window's pixels, and
    at most the page's last pixel beside them (the canvas is whole CSS pixels)."""
    backing = lab.canvas()
    slack = whole * WIDTH / lab.window()[2] + 1
    return all(0 <= have - want * whole <= slack for have, want in zip(backing, (WIDTH, HEIGHT)))


def fitted_as(lab, screen, options, what):
    """The window on the page as the table says: whole, centred, of its size, drawn at its
    ratio, and looking like its golden picture; a click lands on "Ход работы"."""
    width, height, ratio, size, whole, name = screen
    left, top, w, h = lab.window()
    check(left >= 0 and top >= 0 and left + w <= width + 0.01 and top + h <= height + 0.01,
          "%s at %dx%d the window %s is not whole on the page" % (what, width, height,
                                                                  (left, top, w, h)))
    check(abs(w - size[0]) <= 1 and abs(h - size[1]) <= 1,
          "%s at %dx%d the window is %gx%g, not %dx%d" % (what, width, height, w, h, *size))
    check(abs(left - (width - w) / 2) <= 1 and abs(top - (height - h) / 2) <= 1,
          "%s at %dx%d the window at %g, %g is not centred" % (what, width, height, left, top))
    check(drawn_at(lab, whole), "%s at %dx%d the canvas holds %s pixels, not %d for each of the "
          "window's" % (what, width, height, lab.canvas(), whole))
    # At a ratio of 2 the picture is taken in the page's pixels: a third of its size, and the
    # canvas's pixels are shown above.
    golden(options, name, lab.picture(scale=1 / ratio))


def fit(options):
    """Each page size loaded afresh: the window fills it, crisp, and clicks land."""
    server, url = serve(options.package)
    try:
        for screen in SCREENS:
            width, height, ratio = screen[:3]
            with Page(url, width, height, ratio) as lab:
                lab.click(BUTTONS["experiment"])
                fitted_as(lab, screen, options, "loaded")
    finally:
        stop(server)


def refit(options):
    """A window resized and a tablet turned after the load: the window is fitted again each
    time, as a fresh load at that size is, its four corners on the page; a drag still lands."""
    server, url = serve(options.package)
    try:
        with Page(url, 1366, 768, 1) as lab:
            lab.click(BUTTONS["experiment"])
            for screen, mobile, angle in ((SCREENS[2], False, None), (SCREENS[3], True, 90),
                                          (SCREENS[2], True, 0), (SCREENS[0], False, None),
                                          (SCREENS[1], False, None)):
                width, height, ratio = screen[:3]
                lab.metrics(width, height, ratio, mobile, angle)
                wait_until(lambda: drawn_at(lab, screen[4]) and
                           abs(lab.window()[2] - screen[3][0]) <= 1, 10,
                           "the window to be fitted to %dx%d" % (width, height))
                lab.settle()
                fitted_as(lab, screen, options, "refitted")
            lab.click(SWITCH)
            drag_to_middle(lab, touch=False)
            near_middle(lab, "a drag after the refits")
    finally:
        stop(server)


def near_middle(lab, what):
    """The microphone where a drag to the middle maximum leaves it: both paths 472 cm, give or
    take the page's pixel where a window's pixel is smaller than it."""
    wait_until(lambda: lab.announced().startswith("Микрофон:"), 5, "the readings after " + what)
    said = lab.announced()
    paths = [int(w) for w in said.replace(",", " ").split() if w.isdigit()][:2]
    check(len(paths) == 2 and all(abs(p - 472) <= 2 for p in paths),
          "after %s the page says %r" % (what, said))


def pinch(options):
    """A tablet: the page lets two fingers zoom it, and one finger on the microphone drags it
    without scrolling or zooming the page. A phone upright is asked to be turned, in the page's
    language, and shows the lab once turned."""
    def tablet(browser):
        browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        browser.call("Emulation.setDeviceMetricsOverride",
                     {"width": 1004, "height": 768, "deviceScaleFactor": 1, "mobile": True})
    server, url = serve(options.package)
    try:
        with Page(url, setup=tablet) as lab:
            viewport = lab.js("document.querySelector('meta[name=viewport]').content")
            check("user-scalable=no" not in viewport and "maximum-scale" not in viewport,
                  "the page blocks zoom: %r" % viewport)
            # Two fingers on the title screen's picture, moving apart.
            x, y = lab.at((WIDTH / 2, HEIGHT / 3))

            def fingers(kind, apart):
                lab.browser.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
                    {"x": x + side * apart, "y": y, "id": n, "radiusX": 4, "radiusY": 4}
                    for n, side in enumerate((-1, 1))] if apart else []})
            fingers("touchStart", 20)
            for apart in range(30, 130, 10):
                fingers("touchMove", apart)
            fingers("touchEnd", 0)
            wait_until(lambda: lab.js("window.visualViewport.scale") > 1.5, 5,
                       "two fingers to zoom the page (its scale is %s)"
                       % lab.js("window.visualViewport.scale"))
            lab.browser.call("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})
            wait_until(lambda: lab.js("window.visualViewport.scale") == 1, 5, "the zoom undone")
            lab.click(BUTTONS["experiment"])
            lab.click(SWITCH)
            drag_to_middle(lab, touch=True)
            near_middle(lab, "a finger's drag")
        for languages, want in (("ru-RU,ru", "Поверните устройство"),
                                ("en-US,en", "Turn the device sideways")):
            with Page(url, 390, 844, 3, languages=languages) as lab:
                turn = lab.js("(function(){var t=document.getElementById('turn');"
                              "return t.hidden ? '' : t.textContent;})()")
                check(turn.strip().startswith(want), "an upright phone is told %r" % turn)
                check(lab.js("getComputedStyle(document.getElementById('lab')).visibility")
                      == "hidden", "the lab shows on an upright phone")
                lab.metrics(844, 390, 3, True, 90)
                wait_until(lambda: lab.js("document.getElementById('turn').hidden"), 5,
                           "the request to go once the phone is turned")
                left, top, w, h = lab.window()
                check(abs(h - 390) <= 1 and left >= 0,
                      "the turned phone shows the window at %s" % ([left, top, w, h],))
    finally:
        stop(server)


# ---- the tone, recorded

def recorded(options, play, steps, seconds, env=None):
    """Runs play(env) while a pipe sink of the private PulseAudio server records what it is sent,
    and follows the recording against the synthesis through the steps "FREQUENCY:AMPLITUDE":
    whole, with no gap, and at least `seconds` long."""
    check(os.environ.get("SI_SOUND_KIND") == "pulse",
          "no sound server (run inside scripts/with-pulse)")
    work = tempfile.mkdtemp(prefix="web-classroom-sound-")
    recording = os.path.join(work, "recording.raw")
    fifo = os.path.join(work, "sink")
    os.mkfifo(fifo)
    sink = "classroom%d" % os.getpid()
    module = subprocess.run(
        ["pactl", "load-module", "module-pipe-sink", "file=" + fifo, "sink_name=" + sink,
         "format=s16le", "rate=44100", "channels=2", "use_system_clock_for_timing=yes"],
        capture_output=True, text=True, timeout=30)
    check(module.returncode == 0, "no pipe sink: " + module.stderr)
    try:
        with open(recording, "wb") as out:
            recorder = subprocess.Popen(["cat", fifo], stdout=out)
            try:
                play(dict(env or os.environ, PULSE_SINK=sink))
            finally:
                subprocess.run(["pactl", "unload-module", module.stdout.strip()], timeout=30)
                recorder.wait(10)
        result = subprocess.run([os.path.join(options.tools, "tone_steps"), recording] + steps,
                                capture_output=True, text=True, timeout=60)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    check(result.returncode == 0, "the recording is not the generator's tone: " + result.stderr)
    fields = result.stdout.split()
    start, end, gaps = int(fields[1]), int(fields[5]), int(fields[-1])
    check(gaps == 0, "%d samples are missing inside the tone" % gaps)
    check((end - start) / 44100 >= seconds, "the tone lasted only %.1f s" % ((end - start) / 44100))


def play_steps(lab, seconds):
    """Switches the generator on, 400 Hz for `seconds`, 600 Hz for as long, and off."""
    lab.click(BUTTONS["experiment"])
    lab.click(SWITCH, settle=False)
    time.sleep(seconds)
    lab.click(FREQUENCY[2], settle=False)
    time.sleep(seconds)
    lab.click(SWITCH, settle=False)
    time.sleep(0.5)


# ---- offline, and a new version

def offline(options):
    """Loaded once, the lab opens again with the server stopped: the title screen, and the tone.
    A new version on the server runs at the next load, and the old files are dropped."""
    work = tempfile.mkdtemp(prefix="web-offline-")
    try:
        folder = copy_of(options.package, work)
        server, url = serve(folder)
        port = url.rsplit(":", 1)[1].strip("/")

        def kept(lab):
            """The names of the caches kept, and the addresses in them."""
            return lab.browser.evaluate(
                "caches.keys().then(function (names) { return Promise.all(names.map("
                "function (n) { return caches.open(n).then(function (c) { return c.keys(); })"
                ".then(function (k) { return [n, k.map(function (r) { return r.url; })]; });"
                "})); })", await_promise=True)

        def all_kept(lab):
            """The version's files, as its worker lists them, and the page's language's pack."""
            version = version_of(lab)
            with open(os.path.join(folder, "service-worker.js")) as f:
                files = json.loads(re.search(r"var FILES = (.*);", f.read()).group(1))
            wanted = {urllib.parse.urljoin(url, f) for f in files}
            wanted.add(urllib.parse.urljoin(url, "%s-ru.rcc?v=%s" % (PROGRAM, version)))
            return any(name.endswith(version) and set(urls) == wanted for name, urls in kept(lab))

        def play(env):
            with Page(url, env=env) as lab:
                first = version_of(lab)
                wait_until(lambda: all_kept(lab), 30, "the files to be kept for offline use")
                installable(lab)
                stop(server)
                lab.load()
                check(matches_golden(options, "title-ru", lab.shot()),
                      "the title screen does not show with the server stopped")
                # With the page's elements for screen readers, from the kept script.
                wait_until(lambda: lab.js("document.activeElement.textContent") == "Заставка",
                           10, "the focused button's element with the server stopped")
                check(version_of(lab) == first, "another version ran offline")
                play_steps(lab, 1.5)
                new_version(lab, first)

        def new_version(lab, first):
            # Another version of the page: the program's same, the page's changed.
            page = os.path.join(work, "page")
            shutil.copytree(os.path.join(TOP, "packaging", "web"), page)
            with open(os.path.join(page, "index.html"), "a") as f:
                f.write("<!-- another version -->\n")
            languages = os.path.join(work, "languages")
            os.makedirs(languages)
            for pack in glob.glob(os.path.join(folder, PROGRAM + "-*.rcc")):
                shutil.copy(pack, os.path.join(languages, pack[:-4].rsplit("-", 1)[1] + ".rcc"))
            subprocess.run([sys.executable, PACK, "--program", os.path.join(folder, PROGRAM),
                            "--version", "9.9.9", "--folder", folder + ".new", "--page", page,
                            "--languages", languages],
                           check=True, stdout=subprocess.DEVNULL, timeout=120)
            shutil.rmtree(folder)
            os.rename(folder + ".new", folder)
            again, _ = serve(folder, "--port", port)
            try:
                lab.load()
                new = version_of(lab)
                check(new.startswith("9.9.9-") and new != first,
                      "the next load ran version %s, not the new one" % new)
                wait_until(lambda: [n for n, _ in kept(lab)] == ["sound-interference-" + new]
                           and all_kept(lab), 30,
                           "the new version's files alone to be kept (they are %s)" % kept(lab))
            finally:
                stop(again)
            lab.load()
            check(version_of(lab) == new and matches_golden(options, "title-ru", lab.shot()),
                  "the new version does not open offline")

        try:
            recorded(options, play, ["400:1000", "600:1000"], 2.5)
        finally:
            if server.poll() is None:
                stop(server)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def installable(lab):
    """The page can be installed as an app (a Chromebook's, a tablet's): its manifest has the
    program's name, its icons, standalone display and the start page, and Chromium finds nothing
    that keeps it from installing."""
    errors = lab.browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
    check(errors == [], "the page cannot be installed: %s" % errors)
    found = lab.browser.call("Page.getAppManifest")
    manifest = found["manifest"]
    check(not found["errors"] and manifest["name"] == "Интерференция звуковых волн" and
          manifest["display"] == "kStandalone" and
          manifest["startUrl"] == lab.url + "index.html" and
          {i["sizes"] for i in manifest["icons"]} >= {"48x48", "192x192", "512x512"},
          "the manifest is %s" % found)
    # A translation's page: its own name, and the app starts in its language.
    lab.open("?lang=de", TITLES["de"])
    found = lab.browser.call("Page.getAppManifest")
    manifest, written = found["manifest"], json.loads(found["data"])
    check(not found["errors"] and manifest["name"] == "Interferenz von Schallwellen" and
          written["short_name"] == "Interferenz" and written["lang"] == "de" and
          manifest["startUrl"] == lab.url + "index.html?lang=de" and
          manifest.get("id") == lab.url + "index.html", "the German manifest is %s" % found)
    lab.open("", TITLES["ru"])


# ---- one file, no server

def single_file(options):
    """The single file, alone in a folder, opened over file://: every screen as the folder's
    page shows it, nothing asked of any network, and the tone sample for sample."""
    work = tempfile.mkdtemp(prefix="web-single-")
    try:
        single = os.path.join(work, os.path.basename(packed_single(options.package)))
        shutil.copy(packed_single(options.package), single)

        def play(env):
            with Page("file://" + single, env=env) as lab:
                shots = {"title": lab.shot()}
                lab.click(BUTTONS["procedure"])
                shots["procedure"] = lab.shot()
                lab.click(BUTTONS["experiment"])
                shots["experiment"] = lab.shot()
                for name, picture in shots.items():
                    golden(options, name + "-ru", picture)
                play_steps(lab, 1.5)
                asked = [e["params"]["request"]["url"] for e in lab.browser.events
                         if e["method"] == "Network.requestWillBeSent"]
                elsewhere = [u for u in asked if not u.startswith(("file:", "data:", "blob:"))]
                check(not elsewhere, "the single file asked for %s" % elsewhere)
        recorded(options, play, ["400:1000", "600:1000"], 2.5)
    finally:
        shutil.rmtree(work, ignore_errors=True)


# ---- serving a class

def ask(url, headers=None, method="GET"):
    """One request: status, headers, body."""
    parts = urllib.parse.urlsplit(url)
    connection = http.client.HTTPConnection(parts.hostname, parts.port, timeout=30)
    try:
        connection.request(method, parts.path + ("?" + parts.query if parts.query else ""),
                           headers=headers or {})
        response = connection.getresponse()
        return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
    finally:
        connection.close()


def serve_web(options):
    """serve-web answers as a web server for a class must: the right types, brotli to browsers
    that take it and gzip to those that take only that, ETag and Last-Modified with 304; a
    browser's reload moves under 10 kB, and the page asks nothing of any other server."""
    server, url = serve(options.package)
    try:
        wasm = url + PROGRAM + ".wasm"
        with open(os.path.join(options.package, PROGRAM + ".wasm"), "rb") as f:
            code = f.read()
        for file, kind in (("", "text/html"), ("index.html", "text/html"),
                           (PROGRAM + ".js", "text/javascript"), (PROGRAM + ".wasm", "application/wasm"),
                           ("service-worker.js", "text/javascript"),
                           ("manifest.webmanifest", "application/manifest+json"),
                           ("icon192.png", "image/png")):
            status, headers, _ = ask(url + file, method="HEAD")
            check(status == 200 and headers["content-type"].startswith(kind),
                  "%s: %s %s" % (file or "/", status, headers.get("content-type")))
        status, headers, body = ask(wasm + "?v=1", {"Accept-Encoding": "gzip, deflate"})
        check(status == 200 and headers.get("content-encoding") == "gzip" and
              gzip.decompress(body) == code, "the .wasm is not sent as its gzip copy")
        check(headers.get("vary") == "Accept-Encoding", "no Vary: Accept-Encoding")
        # As Chromium and Firefox ask from https and from this computer.
        status, br, body = ask(wasm, {"Accept-Encoding": "gzip, deflate, br, zstd"})
        check(status == 200 and br.get("content-encoding") == "br" and
              brotli.decompress(body) == code, "the .wasm is not sent as its brotli copy")
        check(br["etag"] not in (headers["etag"],), "the brotli copy has the gzip copy's tag")
        status, _, body = ask(wasm, {"Accept-Encoding": "br;q=0, gzip"})
        check(status == 200 and gzip.decompress(body) == code, "br;q=0 is sent brotli")
        pack = PROGRAM + "-kk.rcc"
        with open(os.path.join(options.package, pack), "rb") as f:
            status, _, body = ask(url + pack, {"Accept-Encoding": "br"})
            check(status == 200 and brotli.decompress(body) == f.read(),
                  "the Kazakh pack is not sent as its brotli copy")
        status, plain, body = ask(wasm, {"Accept-Encoding": "gzip;q=0"})
        check(status == 200 and "content-encoding" not in plain and body == code,
              "the .wasm is not sent plain to a browser that refuses gzip")
        for conditional in ({"If-None-Match": headers["etag"]},
                            {"If-Modified-Since": headers["last-modified"]}):
            status, _, body = ask(wasm, dict(conditional, **{"Accept-Encoding": "gzip"}))
            check(status == 304 and body == b"", "%s gives %d" % (conditional, status))
        status, _, _ = ask(wasm, {"If-None-Match": plain["etag"], "Accept-Encoding": "gzip"})
        check(status == 200, "the plain file's tag stands for its gzip copy")
        outside = os.path.basename(options.package) + ".zip"
        check(os.path.isfile(os.path.join(options.package, "..", outside)), "no .zip beside")
        for missing in ("nothing.wasm", "../" + outside, "%2e%2e/" + outside,
                        "../../../../../../etc/passwd"):
            status, _, _ = ask(url + missing)
            check(status == 404, "%s gives %d" % (missing, status))

        # A browser: the first load, then a reload, with no service worker between.
        def bypass(browser):
            browser.call("Network.setBypassServiceWorker", {"bypass": True})
        with Page(url, setup=bypass) as lab:
            lab.browser.pump(0.3)
            asked = [e["params"]["request"]["url"] for e in lab.browser.events
                     if e["method"] == "Network.requestWillBeSent"]
            elsewhere = [u for u in asked if not u.startswith((url, "data:", "blob:"))]
            check(asked and not elsewhere, "the page asked elsewhere for %s" % elsewhere)
            first = moved(lab.browser)
            lab.browser.events.clear()
            lab.browser.call("Page.reload")
            lab.wait_for_title()
            lab.browser.pump(0.3)
            again = moved(lab.browser)
            print("first load %d bytes, reload %d bytes" % (first, again))
            check(again < 10_000, "a reload moved %d bytes" % again)
    finally:
        stop(server)


def moved(browser):
    return sum(e["params"]["encodedDataLength"] for e in browser.events
               if e["method"] == "Network.loadingFinished")


def listen(options):
    """serve-web --listen: a pupil's browser in another network namespace (a second computer,
    over a veth pair) loads the lab from the address printed, with its sound; without --listen
    the server answers this computer alone."""
    check(os.geteuid() == 0, "network namespaces need root")
    check(shutil.which("ip"), "no ip (Debian package iproute2)")
    tag = "%d%d" % (os.getpid() % 10000, random.randrange(100))
    namespace, here, there = "si-web-" + tag, "siw%sa" % tag, "siw%sb" % tag
    net = "10.%d.%d" % (random.randrange(200, 250), random.randrange(256))
    teacher, pupil = net + ".1", net + ".2"

    def ip(*args):
        done = subprocess.run(["ip"] + list(args), capture_output=True, text=True, timeout=30)
        check(done.returncode == 0, "ip %s: %s" % (" ".join(args), done.stderr.strip()))
    ip("netns", "add", namespace)
    try:
        ip("link", "add", here, "type", "veth", "peer", "name", there)
        ip("link", "set", there, "netns", namespace)
        ip("addr", "add", teacher + "/30", "dev", here)
        ip("link", "set", here, "up")
        ip("-n", namespace, "addr", "add", pupil + "/30", "dev", there)
        ip("-n", namespace, "link", "set", there, "up")
        ip("-n", namespace, "link", "set", "lo", "up")

        def from_pupil(*args):
            return subprocess.run(["ip", "netns", "exec", namespace, sys.executable, __file__,
                                   "--package", options.package, "--golden", options.golden,
                                   "--tools", options.tools] + list(args),
                                  capture_output=True, text=True, timeout=180)

        printed = os.path.join(tempfile.mkdtemp(prefix="web-listen-"), "addresses")
        with open(printed, "w") as out:
            server = subprocess.Popen([SERVE, options.package, "--quiet", "--listen", "0.0.0.0",
                                       "--port", "0"], stdout=out)
        try:
            wait_until(lambda: "http://%s:" % teacher in open(printed).read(), 10,
                       "serve-web --listen 0.0.0.0 to name this computer's %s (it gave %r)"
                       % (teacher, open(printed).read()))
        finally:
            stop(server)
            shutil.rmtree(os.path.dirname(printed))
        server, url = serve(options.package, "--listen", teacher)
        try:
            check(url == "http://%s:%s/" % (teacher, url.rsplit(":", 1)[1].strip("/")),
                  "serve-web --listen %s gave %s" % (teacher, url))
            pupil_run = from_pupil("pupil", url)
            print(pupil_run.stdout.strip())
            check(pupil_run.returncode == 0, "from the other computer: " + pupil_run.stderr.strip())
        finally:
            stop(server)
        server, url = serve(options.package)
        try:
            check(url.startswith("http://127.0.0.1:"), "serve-web by default gave %s" % url)
            port = url.rsplit(":", 1)[1].strip("/")
            reach = subprocess.run(["ip", "netns", "exec", namespace, sys.executable, "-c",
                                    "import socket; socket.create_connection(('%s', %s), 5)"
                                    % (teacher, port)], capture_output=True, timeout=30)
            check(reach.returncode != 0, "serve-web without --listen answers another computer")
        finally:
            stop(server)
    finally:
        subprocess.run(["ip", "netns", "del", namespace], timeout=30)
        subprocess.run(["ip", "link", "del", here], capture_output=True, timeout=30)


def pupil(options, url):
    """Run in the pupil's namespace by listen: the lab from the teacher's address, the title
    screen, and the generator on without the browser refusing its sound."""
    with Page(url) as lab:
        check(matches_golden(options, "title-ru", lab.shot()), "the title screen does not show")
        lab.click(BUTTONS["experiment"])
        lab.click(SWITCH)
        wait_until(lambda: lab.announced() == "Генератор включён, уровень 800", 5,
                   "the generator on (the page says %r)" % lab.announced())
        time.sleep(1.5)
        check(lab.announced() == "Генератор включён, уровень 800",
              "the browser refused the sound: the page says %r" % lab.announced())
    print("the pupil's browser loaded the lab from", url)


# ---- errors that say what to do

# A browser without WebAssembly, or without WebGL (as a page sees one whose WebGL is off).
NO_WASM = "delete window.WebAssembly;"
NO_WEBGL = """(function () {
  var get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind) {
    return /webgl/.test(kind) ? null : get.apply(this, arguments);
  };
  if (window.OffscreenCanvas) delete window.OffscreenCanvas;
})();"""


def damage(path, how):
    """Takes a file away (as a server without it), cuts it short or changes bytes inside it;
    returns what puts it back."""
    with open(path, "rb") as f:
        whole = f.read()
    if how == "missing":
        os.remove(path)
    elif how == "cut":
        with open(path, "wb") as f:
            f.write(whole[:len(whole) // 2])
    else:
        changed = bytearray(whole)
        for at in range(len(whole) // 3, len(whole) // 3 + 64):
            changed[at] ^= 0x5A
        with open(path, "wb") as f:
            f.write(changed)

    def mend():
        with open(path, "wb") as f:
            f.write(whole)
    return mend


def errors(options):
    """Each error page says its cause in the page's language, with a Reload button that works
    once the fault is mended: a file missing, cut short or changed; a browser without
    WebAssembly or WebGL; the folder's page opened as a file, pointing to the single file."""
    work = tempfile.mkdtemp(prefix="web-errors-")
    try:
        folder = copy_of(options.package, work)
        # The plain files only: a server that sends the compressed copies would send sound ones.
        for copy in glob.glob(os.path.join(folder, "*.gz")) + glob.glob(os.path.join(folder, "*.br")):
            os.remove(copy)
        server, url = serve(folder)
        try:
            faults = (
                (PROGRAM + ".wasm", "missing", "ru-RU,ru", ["sound-interference.wasm", "404"]),
                (PROGRAM + ".wasm", "missing", "en-US,en", ["sound-interference.wasm", "404",
                                                            "Ask the teacher"]),
                (PROGRAM + ".wasm", "cut", "ru-RU,ru", ["sound-interference.wasm", "повреждённым"]),
                (PROGRAM + ".wasm", "changed", "ru-RU,ru",
                 ["sound-interference.wasm", "повреждённым"]),
                (PROGRAM + ".js", "missing", "ru-RU,ru", ["sound-interference.js", "404"]),
                (PROGRAM + ".js", "changed", "en-US,en", ["sound-interference.js", "damaged"]),
                # The page's language's pack, in that language.
                (PROGRAM + "-de.rcc", "missing", "de-DE,de", ["sound-interference-de.rcc", "404"]),
                (PROGRAM + "-kk.rcc", "changed", "kk-KZ,kk",
                 ["sound-interference-kk.rcc", "зақымданып"]),
            )
            for file, how, languages, words in faults:
                mend = damage(os.path.join(folder, file), how)
                with Page(url, languages=languages, wait_for_title=False) as lab:
                    said = error_page(lab, words, "%s %s" % (file, how))
                    mend()
                    reload_mends(lab, said)
            for script, languages, words in ((NO_WASM, "ru-RU,ru", ["WebAssembly"]),
                                             (NO_WEBGL, "en-US,en", ["WebGL"])):
                added = []

                def without(browser):
                    added.append(browser.call("Page.addScriptToEvaluateOnNewDocument",
                                              {"source": script})["identifier"])
                with Page(url, languages=languages, setup=without, wait_for_title=False) as lab:
                    said = error_page(lab, words, words[0])
                    lab.browser.call("Page.removeScriptToEvaluateOnNewDocument",
                                     {"identifier": added[0]})
                    reload_mends(lab, said)
        finally:
            stop(server)
        # The folder's page from a file: it names the single file beside it and opens it.
        with Page("file://" + os.path.join(folder, "index.html"), wait_for_title=False) as lab:
            single = os.path.basename(packed_single(folder))
            error_page(lab, ["открыта как файл", single], "the folder's page as a file")
            lab.js("document.querySelector('#actions a').click()")
            lab.wait_for_title()
            check(lab.js("location.pathname").endswith("/" + single),
                  "the link opened %s" % lab.js("location.href"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def page_texts():
    """The page's own texts, language by language, as the packer fills its table."""
    sys.path.insert(0, os.path.join(TOP, "scripts", "lib"))
    import outside_texts
    with open(os.path.join(TOP, "packaging", "web", "index.html"), encoding="utf-8") as f:
        page = outside_texts.translated_page(f.read())
    return json.loads(re.search(r'<script type="application/json" id="texts">(.*?)</script>',
                                page, re.S).group(1))


RELOADS = sorted({say["reload"] for say in page_texts().values()})


def error_page(lab, words, what):
    """Waits for the page's message; it must hold the words and offer a Reload button."""
    def said():
        return lab.js("(function(){var s=document.getElementById('status');"
                      "var b=[].map.call(document.querySelectorAll('#actions button'),"
                      "function(e){return e.textContent;});"
                      "return !s || s.hidden || !b.length ? null : [s.querySelector('#status-text')"
                      ".textContent, b];})()")
    message = wait_until(said, 30, "a message for %s (the page says %r)" % (what, lab.status()))
    text, buttons = message
    check(all(w in text for w in words), "for %s the page says %r, without %s" % (what, text, words))
    check(any(b in RELOADS for b in buttons), "for %s no Reload button but %s" % (what, buttons))
    return text


def reload_mends(lab, said):
    lab.js("[].filter.call(document.querySelectorAll('#actions button'), function (b) {"
           "return %s.indexOf(b.textContent) >= 0; })[0].click()" % json.dumps(RELOADS))
    lab.wait_for_title()
    check(lab.status() == "", "after Reload the page still says %r" % said)


# ---- sound that will not start

def sound_refused(options):
    """A browser that makes the context in the click and then keeps it from starting, or refuses
    it at once: the switch goes back to off, the instruments are blank, the message shows, and
    the live region says the error and the switch's state."""
    server, url = serve(options.package)
    try:
        for script in (STALLED_WEBAUDIO, REFUSED_WEBAUDIO):
            with Page(url, before_load=script) as lab:
                lab.click(BUTTONS["experiment"])
                lab.click(SWITCH)
                # A context kept from starting is given five seconds (Firefox may take two).
                wait_until(lambda: lab.announced() == "Ошибка аудиоустройства. Генератор выключен",
                           10, "the error to be said (the page says %r)" % lab.announced())
                lab.settle()
                golden(options, "refused-webaudio", lab.shot())
                lab.click(NO_WEBAUDIO_OK)
                golden(options, "no-webaudio-off", lab.shot())
    finally:
        stop(server)


CASES = {f.__name__.replace("_", "-"): f for f in (
    fit, refit, pinch, offline, single_file, serve_web, listen, errors, sound_refused)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--package", required=True)
    parser.add_argument("--tools", default="")
    parser.add_argument("--golden", required=True)
    parser.add_argument("--update", action="store_true")
    parser.add_argument("case", choices=sorted(CASES) + ["pupil"])
    parser.add_argument("url", nargs="?")
    options = parser.parse_args()
    try:
        if options.case == "pupil":
            pupil(options, options.url)
        else:
            CASES[options.case](options)
    except (Failure, BrowserError) as error:
        print("FAIL (%s): %s" % (options.case, error), file=sys.stderr)
        return 1
    print("ok", options.case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
