"""Headless Chromium driven over the DevTools protocol, behind the interface of browsers.py
(open_browser("chromium", ...)): one browser with one page, input as a user gives it (mouse,
touch, keys), scripts run in the page, screenshots, the console. call() speaks the protocol
itself, for what only Chromium tells (the bytes of each load, for the benchmark)."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

import browsers
from browsers import BrowserError, wait_until

CHROMIUM = "/usr/bin/chromium"


class Chromium(browsers.Browser):
    engine = "chromium"
    has_touch = True

    def __init__(self, width=1024, height=768, scale=1, languages="ru-RU,ru", before_load="",
                 env=None, webgl=True, args=()):
        """args: Chromium's own switches besides these."""
        args = (["--accept-lang=" + languages] if languages else []) + list(args)
        if not webgl:
            args += ["--disable-webgl", "--disable-3d-apis"]
        if not os.access(CHROMIUM, os.X_OK):
            raise BrowserError("no %s (Debian package chromium)" % CHROMIUM)
        self.profile = tempfile.mkdtemp(prefix="devtools-")
        command = [
            CHROMIUM, "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
            "--user-data-dir=" + self.profile, "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-extensions",
            # Qt draws through WebGL: a software GL that gives the same pixels everywhere.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--window-size=%d,%d" % (width, height),
        ] + list(args) + ["about:blank"]
        self.log = open(os.path.join(self.profile, "stderr.log"), "w+b")
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=self.log, env=env)
        self.next_id = 0
        self.events = []
        self.socket = None
        try:
            port_file = os.path.join(self.profile, "DevToolsActivePort")
            wait_until(lambda: self.process.poll() is not None or
                       (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1),
                       30, "Chromium to open its DevTools port")
            if self.process.poll() is not None:
                self.log.seek(0)
                raise BrowserError("Chromium ended at start: %s" %
                                   self.log.read().decode(errors="replace")[-2000:])
            port, path = open(port_file).read().split("\n")[:2]
            self.socket = websocket.create_connection("ws://127.0.0.1:%s%s" % (port, path),
                                                      timeout=30, suppress_origin=True)
            target = self.call("Target.createTarget", {"url": "about:blank"},
                               session=False)["targetId"]
            self.session = self.call("Target.attachToTarget",
                                     {"targetId": target, "flatten": True},
                                     session=False)["sessionId"]
            for domain in ("Page", "Runtime", "Network", "Log"):
                self.call(domain + ".enable")
            self.call("Emulation.setDeviceMetricsOverride",
                      {"width": width, "height": height, "deviceScaleFactor": scale,
                       "mobile": False})
            if before_load:
                self.call("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
        except Exception:
            self.close()
            raise

    def close(self):
        if self.socket is not None:
            try:
                self.socket.close()
            except Exception:
                pass
            self.socket = None
        browsers.end_process(self.process)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    # ---- the protocol

    def call(self, method, params=None, session=True, seconds=60):
        """Sends one command and returns its result; events that come meanwhile are kept."""
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                raise BrowserError("no answer to %s within %g s" % (method, seconds))
            self.socket.settimeout(left)
            try:
                reply = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise BrowserError("no answer to %s within %g s" % (method, seconds))
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise BrowserError("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def pump(self, seconds=0.0):
        """Takes the events that arrive within `seconds`."""
        end = time.monotonic() + seconds
        while True:
            left = max(0.001, end - time.monotonic())
            self.socket.settimeout(left)
            try:
                reply = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                return
            if "method" in reply:
                self.events.append(reply)
            if time.monotonic() >= end:
                return

    def evaluate(self, expression, await_promise=False):
        try:
            result = self.call("Runtime.evaluate", {"expression": expression,
                                                    "returnByValue": True,
                                                    "awaitPromise": await_promise})
        except BrowserError as e:
            # A click that reloads the page, or a poll while the next document comes, has its
            # answer cut off by the navigation: there is no value, and the callers poll on.
            if "Inspected target navigated or closed" in str(e):
                return None
            raise
        if "exceptionDetails" in result:
            raise BrowserError("the page's script failed: %s" %
                               result["exceptionDetails"].get("exception", {}).get(
                                   "description", result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def navigate(self, url):
        self.events.clear()
        self.call("Page.navigate", {"url": url})

    def screenshot(self, x=None, y=None, width=None, height=None, scale=1):
        """A PNG of the viewport, or of the given rectangle of CSS pixels, in device pixels (or
        at `scale` of them)."""
        params = {"format": "png"}
        if x is not None:
            params["clip"] = {"x": x, "y": y, "width": width, "height": height, "scale": scale}
        return base64.b64decode(self.call("Page.captureScreenshot", params)["data"])

    def engine_console_errors(self):
        self.pump()
        said = []
        for e in self.events:
            p = e["params"]
            if e["method"] == "Runtime.exceptionThrown":
                d = p["exceptionDetails"]
                said.append("exception: " + d.get("exception", {}).get("description",
                                                                       d.get("text", "")))
            elif e["method"] == "Log.entryAdded" and p["entry"]["level"] == "error":
                said.append("log: %s (%s)" % (p["entry"]["text"], p["entry"].get("url", "")))
        return said

    # ---- input, in CSS pixels of the viewport

    BUTTONS = {"left": 1, "right": 2}

    def pointer(self, kind, x, y, button="left"):
        if kind == "move":
            self.mouse("mouseMoved", x, y, button=self.held or "none",
                       buttons=self.BUTTONS.get(self.held, 0))
            return
        self.held = button if kind == "down" else None
        self.mouse("mousePressed" if kind == "down" else "mouseReleased", x, y, button=button,
                   buttons=self.BUTTONS[button] if kind == "down" else 0)

    held = None

    def mouse(self, kind, x, y, button="left", buttons=1):
        self.call("Input.dispatchMouseEvent",
                  {"type": kind, "x": x, "y": y, "button": button, "buttons": buttons,
                   "clickCount": 1 if kind in ("mousePressed", "mouseReleased") else 0})

    def touch(self, kind, x, y):
        self.call("Input.dispatchTouchEvent",
                  {"type": {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}[kind],
                   "touchPoints": [] if kind == "up" else
                   [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]})

    KEYS = {
        "Tab": (9, "Tab"), "Enter": (13, "Enter"), "Escape": (27, "Escape"),
        "Backspace": (8, "Backspace"), "ArrowLeft": (37, "ArrowLeft"),
        "ArrowRight": (39, "ArrowRight"), "ArrowUp": (38, "ArrowUp"),
        "ArrowDown": (40, "ArrowDown"), "Home": (36, "Home"), "End": (35, "End"),
        " ": (32, "Space"),
    }

    def key(self, key, shift=False):
        modifiers = 8 if shift else 0
        if key in self.KEYS:
            code, name = self.KEYS[key]
            text = {"Enter": "\r", " ": " "}.get(key, "")
        else:
            code, name, text = ord(key.upper()) if key.isalnum() and key.isascii() else 0, "", key
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key,
                "windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code,
                "modifiers": modifiers}
        if name:
            down["code"] = name
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", down)
        up = dict(down, type="keyUp")
        up.pop("text", None)
        up.pop("unmodifiedText", None)
        self.call("Input.dispatchKeyEvent", up)


class Browser(Chromium):
    """Chromium with its own switches given whole, for the cases and benchmarks that use what
    only Chromium has (network conditions, service workers, the manifest, device metrics)."""

    def __init__(self, width=1024, height=768, scale=1, args=(), env=None, before_load=None):
        super().__init__(width, height, scale, languages=None, before_load=before_load or "",
                         env=env, args=args)
