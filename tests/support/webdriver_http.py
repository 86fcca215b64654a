"""WebKitGTK's MiniBrowser driven through WebKitWebDriver (W3C WebDriver over HTTP), behind the
interface of browsers.py (open_browser("webkit", ...)), as Debian ships it: no feature flags.
It needs an X display (scripts/with-xorg).

The protocol has no script to run before a page's own, so the page's HTML is passed through a
small proxy in this process that puts the script first in its head; everything else goes through
unchanged. The browser takes its language from the locale it is started with (one language:
WebKit gives navigator.languages only the first), its device pixel ratio from GDK_SCALE."""
import base64
import http.client
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.parse
import urllib.request

from browsers import Browser, BrowserError, end_process, wait_until

DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
KEYS = {"Tab": "\uE004", "Enter": "\uE007", "Escape": "\uE00C", "Backspace": "\uE003",
        "ArrowLeft": "\uE012", "ArrowRight": "\uE014", "ArrowUp": "\uE013", "ArrowDown": "\uE015",
        "Home": "\uE011", "End": "\uE010"}
SHIFT = "\uE008"
BUTTONS = {"left": 0, "right": 2}
# The window's frame around the viewport: a window of 1024 x 806 has a 1024 x 768 page.
CHROME_HEIGHT = 38


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Injector(http.server.ThreadingHTTPServer):
    """Passes requests on to `upstream` (an http://127.0.0.1:PORT origin); an HTML answer gets
    `script` put first in its head."""
    daemon_threads = True

    def __init__(self, script):
        super().__init__(("127.0.0.1", 0), InjectingHandler)
        self.script = ("<script>%s</script>" % script).encode()
        self.upstream = None
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url_for(self, url):
        """The proxy's address for url, which must be on the loopback."""
        parts = urllib.parse.urlsplit(url)
        if parts.scheme != "http":
            return url
        self.upstream = parts.netloc
        return urllib.parse.urlunsplit(("http", "127.0.0.1:%d" % self.server_address[1],
                                        parts.path, parts.query, parts.fragment))


class InjectingHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        upstream = http.client.HTTPConnection(self.server.upstream, timeout=30)
        headers = {k: v for k, v in self.headers.items()
                   if k.lower() not in ("host", "connection")}
        path = self.path.split("?")[0]
        html = path == "/" or path.endswith(".html")
        if html:
            headers.pop("Accept-Encoding", None)
        upstream.request("GET", self.path, headers=headers)
        answer = upstream.getresponse()
        body = answer.read()
        if html and answer.status == 200:
            at = body.find(b"<head>")
            at = at + len(b"<head>") if at >= 0 else 0
            body = body[:at] + self.server.script + body[at:]
        self.send_response(answer.status)
        for k, v in answer.getheaders():
            if k.lower() not in ("content-length", "connection", "transfer-encoding"):
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        upstream.close()


def locale_for(languages):
    """The locale for the first of the languages (ru-RU -> ru_RU.UTF-8), and the LOCPATH that
    holds it: the system's where it is generated, else one made once in the cache. Without the
    locale itself the browser falls back to C, whose language is en-US."""
    first = languages.split(",")[0].strip()
    parts = first.replace("_", "-").split("-")
    base = parts[0].lower() + "_" + (parts[1] if len(parts) > 1 else parts[0]).upper()
    name = base + ".UTF-8"
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if base + ".utf8" in have:
        return name, None
    if not shutil.which("localedef"):
        raise BrowserError("no localedef (Debian package locales) for the locale %s" % name)
    cache = os.path.join(os.environ.get("SI_CACHE_DIR") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
        "sound-interference"), "locales")
    target = os.path.join(cache, name)
    if not os.path.exists(target):
        # Made aside and put in place in one step: tests side by side may make it at once.
        os.makedirs(cache, exist_ok=True)
        made = tempfile.mkdtemp(dir=cache)
        done = subprocess.run(["localedef", "-i", base, "-f", "UTF-8",
                               os.path.join(made, name)], capture_output=True, text=True)
        if done.returncode > 1 or not os.path.isdir(os.path.join(made, name)):
            raise BrowserError("localedef made no %s: %s" % (name, done.stderr[-500:]))
        try:
            os.rename(os.path.join(made, name), target)
        except OSError:
            pass  # another test was first
        shutil.rmtree(made, ignore_errors=True)
    return name, cache


class WebKit(Browser):
    engine = "webkit"
    # WebKitGTK gives desktop pages no touch events.
    has_touch = False

    def __init__(self, width=1024, height=768, scale=1, languages="ru-RU,ru", before_load="",
                 env=None, webgl=True):
        for path, package in ((DRIVER, "webkit2gtk-driver"), (MINIBROWSER, "libwebkit2gtk-4.1-0")):
            if not os.access(path, os.X_OK):
                raise BrowserError("no %s (Debian package %s)" % (path, package))
        env = dict(env or os.environ)
        if not env.get("DISPLAY"):
            raise BrowserError("WebKit needs an X display (run inside scripts/with-xorg)")
        env.pop("LC_ALL", None)
        env.pop("LANGUAGE", None)
        env["LANG"], locpath = locale_for(languages)
        if locpath:
            env["LOCPATH"] = locpath
        env["GDK_SCALE"] = str(scale)
        self.scale = scale
        self.injector = Injector(before_load)
        self.port = free_port()
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([DRIVER, "--port=%d" % self.port],
                                        stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=self.log, env=env)
        self.session = None
        try:
            wait_until(lambda: self.process.poll() is not None or self.answers(), 30,
                       "WebKitWebDriver to listen")
            if self.process.poll() is not None:
                raise BrowserError("WebKitWebDriver ended at start: %s" % self.output())
            args = ["--automation"]
            if not webgl:
                args.append("--enable-webgl=false")
            self.session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": {"binary": MINIBROWSER, "args": args}}}})["sessionId"]
            self.request("POST", self.path("/window/rect"),
                         {"width": width, "height": height + CHROME_HEIGHT})
            inner = self.evaluate("[innerWidth, innerHeight]")
            if inner != [width, height]:
                # The frame differs from the one assumed: set the window by what it gave.
                self.request("POST", self.path("/window/rect"),
                             {"width": width, "height": height + CHROME_HEIGHT +
                              height - inner[1]})
        except Exception:
            self.close()
            raise

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-2000:]

    def answers(self):
        try:
            self.request("GET", "/status", seconds=1)
            return True
        except (BrowserError, OSError):
            return False

    def path(self, tail):
        return "/session/%s%s" % (self.session, tail)

    def request(self, method, path, body=None, seconds=60):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=data,
                                         method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=seconds) as answer:
                return json.loads(answer.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            try:
                value = json.loads(error.read()).get("value", {})
            except ValueError:
                value = {}
            raise BrowserError("%s %s: %s: %s" % (method, path.split("/")[-1],
                                                  value.get("error"), value.get("message")))
        except (socket.timeout, urllib.error.URLError) as error:
            raise BrowserError("%s %s: no answer within %g s (%s)" % (method, path, seconds,
                                                                      error))

    def close(self):
        if self.session:
            try:
                self.request("DELETE", self.path(""), seconds=10)
            except (BrowserError, OSError):
                pass
            self.session = None
        end_process(self.process)
        self.injector.shutdown()
        self.injector.server_close()
        self.log.close()

    # ---- the page

    def navigate(self, url):
        # The driver's navigation waits for the page's load; a thread of its own lets it.
        url = self.injector.url_for(url)
        going = threading.Thread(target=self.go, args=(url,), daemon=True)
        going.start()
        going.join(0.2)

    def go(self, url):
        try:
            self.request("POST", self.path("/url"), {"url": url}, seconds=120)
        except BrowserError:
            pass

    def evaluate(self, expression, await_promise=False):
        expression = expression.strip().rstrip(";")
        if await_promise:
            return self.request("POST", self.path("/execute/async"), {
                "script": "var done = arguments[arguments.length - 1];"
                          "Promise.resolve(%s).then(done, function (e) { done({__failed: "
                          "String(e)}); });" % expression, "args": []})
        return self.request("POST", self.path("/execute/sync"),
                            {"script": "return (%s);" % expression, "args": []})

    def screenshot(self, x, y, width, height):
        from PIL import Image
        import io
        png = base64.b64decode(self.request("GET", self.path("/screenshot")))
        image = Image.open(io.BytesIO(png))
        s = image.width / self.evaluate("innerWidth")
        box = tuple(round(v * s) for v in (x, y, x + width, y + height))
        out = io.BytesIO()
        image.crop(box).save(out, "PNG")
        return out.getvalue()

    # ---- input

    def act(self, source):
        self.request("POST", self.path("/actions"), {"actions": [source]})

    def pointer(self, kind, x, y, button="left"):
        move = {"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"}
        steps = {"move": [move],
                 "down": [move, {"type": "pointerDown", "button": BUTTONS[button]}],
                 "up": [move, {"type": "pointerUp", "button": BUTTONS[button]}]}[kind]
        self.act({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                  "actions": steps})

    def touch(self, kind, x, y):
        raise BrowserError("WebKitGTK gives this page no touch events")

    def key(self, key, shift=False):
        value = KEYS.get(key, key)
        steps = [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        if shift:
            steps = [{"type": "keyDown", "value": SHIFT}] + steps + [
                {"type": "keyUp", "value": SHIFT}]
        self.act({"type": "key", "id": "keyboard", "actions": steps})
