#!/usr/bin/python3
"""The web edition side by side, in one run and alternating, with its floor: the desktop
benchmark's bare window of the same size built for the browser and packed with the same page,
in each browser engine (Chromium, Firefox, WebKit; tests/support/browsers.py). Each load is a
first visit in a browser that is already running (a fresh one, whose GPU process a blank WebGL
page has started, as any page with graphics would have), with nothing of the lab cached, from
127.0.0.1 through scripts/serve-web, which sends the gzip copies:
  - bytes: what came over the network for the page, its script and its code, as the page's
    resource timing tells it;
  - first paint: from navigation to the first frame the program draws;
  - first answer: from navigation to the first frame that answers a click, clicked again and
    again from the start (the lab: "Ход работы" shows the procedure; the floor turns grey).
Prints medians and the ratios lab / floor for each engine, and the goals. Firefox and WebKit
need an X display (scripts/bench-web runs this inside scripts/with-xorg).
    bench_web.py LAB_FOLDER FLOOR_FOLDER [ROUNDS [ENGINE...]]"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.realpath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))
from browsers import ENGINES, BrowserError, open_browser, wait_until  # noqa: E402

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

# Where to click, and the pixel that is white before the answer and not after it.
TARGETS = {
    # "Ход работы"; a pixel of the procedure's first letter, white on the title screen
    "lab": {"click": (201, 644), "watch": (25, 31)},
    # anywhere; the window's centre
    "floor": {"click": (496, 334), "watch": (496, 334)},
}


# Run in a blank page: makes a WebGL context, so that the browser's GPU process is up.
WARM_UP = "!!document.createElement('canvas').getContext('webgl2')"


def serve(folder):
    server = subprocess.Popen([os.path.join(TOP, "scripts", "serve-web"), folder, "--port", "0",
                               "--quiet"], stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    if not url.startswith("http://127.0.0.1:"):
        sys.exit("bench_web: serve-web gave no address")
    return server, url


# What came over the network for the page, as its resource timing tells it.
BYTES = ("(function(){var n=0;performance.getEntries().forEach(function(e){"
         "if(e.transferSize)n+=e.transferSize;});return n;})()")


def load(engine, url, target):
    """One first visit: (bytes, first paint ms, first answer ms)."""
    probe = PROBE + "window.__watch = %s;" % list(target["watch"])
    with open_browser(engine, 1024, 768, before_load=probe) as browser:
        if engine == "chromium":
            browser.call("Network.setCacheDisabled", {"cacheDisabled": True})
        browser.navigate("about:blank")
        wait_until(lambda: browser.evaluate("location.href") == "about:blank", 30,
                   "a blank page")
        if not browser.evaluate(WARM_UP):
            raise BrowserError("no WebGL in a blank page")
        browser.navigate(url)
        end = time.monotonic() + 30
        while True:
            state = browser.evaluate("(function(){var c=document.querySelector('#screen canvas');"
                                     "var b=c&&c.getBoundingClientRect();"
                                     "return [window.__bench ? window.__bench.firstDraw : -1,"
                                     "window.__bench ? window.__bench.answered : -1,"
                                     "b?b.left:-1,b?b.top:-1];})()")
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
        return browser.evaluate(BYTES), state[0], state[1]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    lab_folder, floor_folder = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    engines = sys.argv[4:] or list(ENGINES)
    servers = {}
    medians = {}
    try:
        for name, folder in (("lab", lab_folder), ("floor", floor_folder)):
            servers[name] = serve(folder)
        for engine in engines:
            results = {"lab": [], "floor": []}
            for r in range(rounds):
                for name in (("lab", "floor") if r % 2 == 0 else ("floor", "lab")):
                    results[name].append(load(engine, servers[name][1], TARGETS[name]))
                    b, p, a = results[name][-1]
                    print("%-8s round %d %-5s %9d bytes  first paint %6.0f ms  "
                          "first answer %6.0f ms" % (engine, r + 1, name, b, p, a), flush=True)
            medians[engine] = {name: [statistics.median(v[i] for v in results[name])
                                      for i in range(3)] for name in results}
    finally:
        for server, _ in servers.values():
            server.terminate()
    for engine, median in medians.items():
        print()
        print("%-22s %12s %12s %7s" % (engine + ", median", "lab", "floor", "ratio"))
        for i, what in enumerate(("bytes (gzip)", "first paint (ms)", "first answer (ms)")):
            lab, floor = median["lab"][i], median["floor"][i]
            print("%-22s %12.0f %12.0f %7s" % (what, lab, floor,
                                              "%.2f" % (lab / floor) if floor else "-"))
    print()
    for engine, median in medians.items():
        for i, what in ((1, "first paint"), (2, "first answer")):
            ratio = median["lab"][i] / median["floor"][i]
            print("goal (%s): %s within 1.5 x the floor's: %.2f x, %s" %
                  (engine, what, ratio, "met" if ratio <= 1.5 else "NOT met"))


if __name__ == "__main__":
    main()
