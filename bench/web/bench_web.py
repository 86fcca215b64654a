#!/usr/bin/python3
"""The web edition side by side, in one run and alternating, with its floor: the desktop
benchmark's bare window of the same size built for the browser and packed with the same page,
in each browser engine (Chromium, Firefox, WebKit; tests/support/browsers.py). Each load is a
first visit in a browser that is already running (a fresh one, whose GPU process
a blank WebGL page has started, as any page with graphics would have), with nothing of the lab
cached, from 127.0.0.1 through scripts/serve-web, which sends the gzip copies:
  - bytes: what came over the network for the page, its script and its code (Chromium's
    network log; in Firefox and WebKit the page's resource timing);
  - first paint: from navigation to the first frame the program draws;
  - first answer: from navigation to the first frame that answers a click, clicked again and
    again from the start (the lab: "Ход работы" shows the procedure; the floor turns grey).
  and where the time to the first paint goes: the code compiled (WebAssembly.compile), the
  program's main() up to its event loop, and from there the first frame.
Then, as a school's network gives it (10 Mbit/s, 40 ms each way, the DevTools protocol's network
conditions), the lab's first load and a reload from serve-web (brotli, as a browser takes it from
https or from the computer itself; and gzip alone, as it takes it over plain http from another
computer, a class's server) and from a plain static server (Python's http.server: no
compression, Last-Modified only), the service worker left out so that the reload is the
server's own; and the single file over file:// against the folder from serve-web,
both in Chromium. Prints medians and the ratios, and the goals. Firefox and WebKit need an X
display (scripts/bench-web runs this inside scripts/with-xorg).
    bench_web.py LAB_FOLDER FLOOR_FOLDER SINGLE_FILE [ROUNDS [ENGINE...]]"""
import glob
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.realpath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))
from browsers import ENGINES, BrowserError, open_browser, wait_until  # noqa: E402
from devtools import Browser  # noqa: E402

WIDTH, HEIGHT = 992, 669

# Notes the time of the first WebGL draw, and of the first draw after which the watched pixel
# of the window is no longer white (read back from the canvas at once, before it is shown).
PROBE = r"""
window.__bench = {firstDraw: -1, answered: -1};
(function () {
  var bench = window.__bench, pixel = new Uint8Array(4);
  [window.WebGLRenderingContext, window.WebGL2RenderingContext].forEach(function (gl) {
    if (!gl) return;
    ["drawArrays", "drawElements"].forEach(function (name) {
      var draw = gl.prototype[name];
      gl.prototype[name] = function () {
        var result = draw.apply(this, arguments);
        var now = performance.now();
        if (bench.firstDraw < 0) bench.firstDraw = now;
        if (bench.answered < 0 && window.__watch) {
          var c = this.canvas;
          var x = Math.floor(window.__watch[0] * c.width / %(width)d);
          var y = c.height - 1 - Math.floor(window.__watch[1] * c.height / %(height)d);
          this.readPixels(x, y, 1, 1, this.RGBA, this.UNSIGNED_BYTE, pixel);
          if (pixel[0] + pixel[1] + pixel[2] < 600) bench.answered = now;
        }
        return result;
      };
    });
  });
})();
""" % {"width": WIDTH, "height": HEIGHT}

# Notes when the code is compiled, and when the program's main() starts and hands its loop to the
# browser's (the page's onRuntimeInitialized and postRun, hooked in the settings the page gives
# the program's factory).
PHASES = r"""
(function () {
  var bench = window.__bench;
  bench.compiled = bench.mainStart = bench.mainEnd = -1;
  ["compileStreaming", "compile"].forEach(function (name) {
    var compile = WebAssembly[name];
    if (compile)
      WebAssembly[name] = function () {
        return compile.apply(this, arguments).then(function (module) {
          if (bench.compiled < 0) bench.compiled = performance.now();
          return module;
        });
      };
  });
  var factory;
  Object.defineProperty(window, "createQtAppInstance", {configurable: true,
    set: function (f) { factory = f; },
    get: function () {
      return factory && function (settings) {
        var started = settings.onRuntimeInitialized;
        settings.onRuntimeInitialized = function () {
          bench.mainStart = performance.now();
          return started && started.apply(this, arguments);
        };
        (settings.postRun = settings.postRun || []).push(function () {
          bench.mainEnd = performance.now();
        });
        return factory(settings);
      };
    }});
})();
"""

# Where to click, and the pixel that is white before the answer and not after it.
TARGETS = {
    # "Ход работы"; a pixel of the procedure's first letter, white on the title screen
    "lab": {"click": (201, 644), "watch": (25, 31)},
    # anywhere; the window's centre
    "floor": {"click": (496, 334), "watch": (496, 334)},
}


# Run in a blank page (Firefox opens no data: page for its driver): makes a WebGL context, so
# that the browser's GPU process is up.
WARM_UP = "!!document.createElement('canvas').getContext('webgl2')"


def warm_up(browser):
    browser.navigate("about:blank")
    wait_until(lambda: browser.evaluate("location.href") == "about:blank", 30, "a blank page")
    if not browser.evaluate(WARM_UP):
        raise BrowserError("no WebGL in a blank page")


# What came over the network for the page, as its resource timing tells it.
TRANSFERRED = ("(function(){var n=0;performance.getEntries().forEach(function(e){"
               "if(e.transferSize)n+=e.transferSize;});return n;})()")


def serve(folder):
    server = subprocess.Popen([os.path.join(TOP, "scripts", "serve-web"), folder, "--port", "0",
                               "--quiet"], stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    if not url.startswith("http://127.0.0.1:"):
        sys.exit("bench_web: serve-web gave no address")
    return server, url


def load(engine, url, target):
    """One first visit: (bytes, first paint ms, first answer ms, code compiled at ms, main() ms,
    main()'s end to the first paint ms)."""
    probe = PROBE + PHASES + "window.__watch = %s;" % list(target["watch"])
    with open_browser(engine, 1024, 768, before_load=probe) as browser:
        if engine == "chromium":
            browser.call("Network.setCacheDisabled", {"cacheDisabled": True})
        warm_up(browser)
        browser.navigate(url)
        end = time.monotonic() + 30
        while True:
            state = browser.evaluate("(function(){var c=document.querySelector('#screen canvas');"
                                     "var b=c&&c.getBoundingClientRect(),w=window.__bench;"
                                     "return [w?w.firstDraw:-1, w?w.answered:-1,"
                                     "b?b.left:-1,b?b.top:-1];})()")
            if state is None:
                # the poll was cut off by the page's navigation: ask again
                state = [-1, -1, -1, -1]
            if state[1] >= 0:
                break
            if time.monotonic() > end:
                raise BrowserError("no answer to a click within 30 s")
            if state[2] >= 0:
                x, y = state[2] + target["click"][0], state[3] + target["click"][1]
                browser.click(x, y)
            else:
                time.sleep(0.01)
        time.sleep(0.3)
        phases = browser.evaluate("[__bench.compiled, __bench.mainStart, __bench.mainEnd]")
        if min(phases) < 0:
            raise BrowserError("the start's phases not seen: %s" % phases)
        # compiled, main() run, main()'s end to the first paint
        split = (phases[0], phases[2] - phases[1], state[0] - phases[2])
        if engine != "chromium":
            return (browser.evaluate(TRANSFERRED), state[0], state[1]) + split
        browser.pump(0.3)
        return (received(browser), state[0], state[1]) + split


# A school's network: 10 Mbit/s each way, 40 ms of latency.
SCHOOL = {"offline": False, "latency": 40, "downloadThroughput": 10e6 / 8,
          "uploadThroughput": 10e6 / 8}


def plain_server(folder):
    """Python's http.server on the folder: what a teacher may start first."""
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind",
                               "127.0.0.1", "--directory", folder],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = server.stdout.readline()
    found = re.search(r"port (\d+)", line)
    if not found:
        sys.exit("bench_web: http.server said %r" % line)
    return server, "http://127.0.0.1:%s/" % found.group(1)


def received(browser):
    finished = [e for e in browser.events if e["method"] == "Network.loadingFinished"]
    return sum(e["params"]["encodedDataLength"] for e in finished)


def painted(browser):
    wait_until(lambda: (browser.evaluate("window.__bench.firstDraw") or -1) >= 0, 60,
               "the first paint")
    return browser.evaluate("window.__bench.firstDraw")


def first_and_reload(url, encodings=None):
    """At the school's network: (bytes, first paint ms) of a first visit, then of a reload; the
    browser taking only `encodings` where given (its reload is then not the browser's own: the
    header given over the protocol is not the one its cache keeps the answers by, and all comes
    again)."""
    with Browser(1024, 768, before_load=PROBE) as browser:
        browser.call("Network.setBypassServiceWorker", {"bypass": True})
        if encodings is not None:
            browser.call("Network.setExtraHTTPHeaders",
                         {"headers": {"Accept-Encoding": ", ".join(encodings)}})
        warm_up(browser)
        browser.call("Network.emulateNetworkConditions", SCHOOL)
        results = []
        for step in ("navigate", "reload"):
            browser.events.clear()
            if step == "navigate":
                browser.navigate(url)
            else:
                browser.call("Page.reload")
            paint = painted(browser)
            browser.pump(0.5)
            results.append((received(browser), paint))
        return results


def first_paint_of(url):
    """First paint (ms) of one visit, unthrottled, nothing cached."""
    with Browser(1024, 768, before_load=PROBE) as browser:
        browser.call("Network.setCacheDisabled", {"cacheDisabled": True})
        warm_up(browser)
        browser.navigate(url)
        return painted(browser)


def folder_bytes(folder):
    """The folder's own files on disk, without the compressed copies and the single file's copy."""
    return sum(os.path.getsize(f) for f in glob.glob(os.path.join(folder, "*"))
               if os.path.isfile(f) and not f.endswith((".gz", ".br", "-web.html")))


def side_by_side(servers, rounds, engine):
    results = {"lab": [], "floor": []}
    for r in range(rounds):
        for name in (("lab", "floor") if r % 2 == 0 else ("floor", "lab")):
            results[name].append(load(engine, servers[name][1], TARGETS[name]))
            b, p, a = results[name][-1][:3]
            print("%-8s round %d %-5s %9d bytes  first paint %6.0f ms  first answer %6.0f ms"
                  % (engine, r + 1, name, b, p, a), flush=True)
    median = {name: [statistics.median(v[i] for v in results[name]) for i in range(6)]
              for name in results}
    print()
    print("%-22s %12s %12s %7s" % (engine + ", median", "lab", "floor", "ratio"))
    for i, what in enumerate(("bytes (compressed)", "first paint (ms)", "first answer (ms)",
                              "  compiled at (ms)", "  main() (ms)", "  main() to paint (ms)")):
        lab, floor = median["lab"][i], median["floor"][i]
        print("%-22s %12.0f %12.0f %7.2f" % (what, lab, floor, lab / floor))
    return median


def at_school(lab_folder, serve_url, rounds):
    print()
    print("at 10 Mbit/s with 40 ms latency, the service worker left out:")
    plain, plain_url = plain_server(lab_folder)
    try:
        servers = (("serve-web", serve_url, None), ("serve-web gzip", serve_url, ["gzip", "deflate"]),
                   ("http.server", plain_url, None))
        results = {name: [] for name, _, _ in servers}
        for r in range(rounds):
            for name, url, encodings in servers:
                (b1, p1), (b2, p2) = first_and_reload(url, encodings)
                results[name].append((b1, p1, b2, p2))
                print("round %d %-14s first load %8d bytes %6.0f ms  reload %7d bytes %6.0f ms"
                      % (r + 1, name, b1, p1, b2, p2), flush=True)
    finally:
        plain.terminate()
    median = {n: [statistics.median(v[i] for v in results[n]) for i in range(4)] for n in results}
    print()
    print("%-22s %14s %14s %14s" % ("median", *results))
    for i, what in enumerate(("first load (bytes)", "first paint (ms)", "reload (bytes)",
                              "reload's paint (ms)")):
        print("%-22s %14s %14s %14s" % (what, *("-" if i >= 2 and n == "serve-web gzip" else
                                                 "%.0f" % median[n][i] for n in results)))
    return median


def single_against_folder(single, lab_folder, serve_url, rounds):
    print()
    print("the single file over file:// against the folder from serve-web, unthrottled:")
    paints = {"single file": [], "folder": []}
    for r in range(rounds):
        for name, url in (("single file", "file://" + os.path.realpath(single)),
                          ("folder", serve_url)):
            paints[name].append(first_paint_of(url))
            print("round %d %-11s first paint %6.0f ms" % (r + 1, name, paints[name][-1]),
                  flush=True)
    one, many = (statistics.median(paints[n]) for n in ("single file", "folder"))
    print()
    print("%-22s %12s %12s %7s" % ("median", "single file", "folder", "ratio"))
    print("%-22s %12.0f %12.0f %7.2f" % ("first paint (ms)", one, many, one / many))
    size, served = os.path.getsize(single), folder_bytes(lab_folder)
    print("%-22s %12d %12d %7.2f" % ("bytes on disk", size, served, size / served))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    lab_folder, floor_folder, single = sys.argv[1], sys.argv[2], sys.argv[3]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    engines = sys.argv[5:] or list(ENGINES)
    servers = {}
    medians = {}
    try:
        for name, folder in (("lab", lab_folder), ("floor", floor_folder)):
            servers[name] = serve(folder)
        for engine in engines:
            medians[engine] = side_by_side(servers, rounds, engine)
            print()
        school = at_school(lab_folder, servers["lab"][1], max(1, rounds // 2))
        single_against_folder(single, lab_folder, servers["lab"][1], max(1, rounds // 2))
    finally:
        for server, _ in servers.values():
            server.terminate()
    print()
    for engine, m in medians.items():
        for i, what in ((1, "first paint"), (2, "first answer")):
            ratio = m["lab"][i] / m["floor"][i]
            print("goal (%s): %s within 1.5 x the floor's: %.2f x, %s" %
                  (engine, what, ratio, "met" if ratio <= 1.5 else "NOT met"))
        print("goal (%s): first paint under 1 s: %.0f ms, %s" %
              (engine, m["lab"][1], "met" if m["lab"][1] < 1000 else "NOT met"))
    for name, taken in (("serve-web", "brotli"), ("serve-web gzip", "gzip only")):
        print("goal: a first load from serve-web moves under 4 MB (%s): %.2f MB, %s" %
              (taken, school[name][0] / 1e6, "met" if school[name][0] < 4e6 else "NOT met"))
    print("goal: a reload from serve-web moves under 10 kB: %.1f kB, %s" %
          (school["serve-web"][2] / 1e3, "met" if school["serve-web"][2] < 10e3 else "NOT met"))


if __name__ == "__main__":
    main()
