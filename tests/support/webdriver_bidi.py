"""Firefox ESR driven over WebDriver BiDi (a websocket), behind the interface of browsers.py
(open_browser("firefox", ...)). Headless, but on the X display in DISPLAY (scripts/with-xorg):
without one Firefox gives no WebGL. A fresh profile for each browser; the page's languages come
from its prefs."""
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

import websocket

from browsers import Browser, BrowserError, end_process, wait_until

FIREFOX = "/usr/bin/firefox-esr"

# The driver's names for the keys that have one (WebDriver's key codes).
KEYS = {"Tab": "\uE004", "Enter": "\uE007", "Escape": "\uE00C", "Backspace": "\uE003",
        "ArrowLeft": "\uE012", "ArrowRight": "\uE014", "ArrowUp": "\uE013", "ArrowDown": "\uE015",
        "Home": "\uE011", "End": "\uE010"}
SHIFT = "\uE008"
BUTTONS = {"left": 0, "right": 2}


def preferences(languages, webgl):
    prefs = {
        "intl.accept_languages": languages,
        # A profile that starts quietly: no first-run pages, no updates, no telemetry.
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.enabled": False,
        # Sound starts only in answer to the user, as pupils' browsers have it.
        "media.autoplay.default": 1,
        # Touch events for the page, as on a tablet, so a finger's drag reaches it.
        "dom.w3c_touch_events.enabled": 1,
    }
    if not webgl:
        prefs["webgl.disabled"] = True
    return "".join("user_pref(%s, %s);\n" % (json.dumps(k), json.dumps(v))
                   for k, v in prefs.items())


def plain(value):
    """A value as BiDi serialises it, as Python's json would give it."""
    kind = value.get("type")
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "number":
        v = value["value"]
        return float(v) if isinstance(v, str) else v
    if kind == "array":
        return [plain(v) for v in value.get("value", [])]
    if kind == "object":
        return {(k if isinstance(k, str) else plain(k)): plain(v)
                for k, v in value.get("value", [])}
    return "<%s>" % kind


class Firefox(Browser):
    engine = "firefox"
    has_touch = True

    def __init__(self, width=1024, height=768, scale=1, languages="ru-RU,ru", before_load="",
                 env=None, webgl=True):
        if not os.access(FIREFOX, os.X_OK):
            raise BrowserError("no %s (Debian package firefox-esr)" % FIREFOX)
        if not (env or os.environ).get("DISPLAY"):
            raise BrowserError("Firefox needs an X display for WebGL (run inside "
                               "scripts/with-xorg)")
        self.profile = tempfile.mkdtemp(prefix="bidi-")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            prefs.write(preferences(languages, webgl))
        self.log = open(os.path.join(self.profile, "stderr.log"), "w+b")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--remote-debugging-port=0",
             "--profile", self.profile, "--width=%d" % width, "--height=%d" % height],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.log, env=env)
        self.socket = None
        self.next_id = 0
        self.events = []
        try:
            def port():
                self.log.seek(0)
                found = re.search(rb"WebDriver BiDi listening on ws://127\.0\.0\.1:(\d+)",
                                  self.log.read())
                return found and int(found.group(1)) or self.process.poll() is not None
            found = wait_until(port, 30, "Firefox to open its WebDriver BiDi port")
            if self.process.poll() is not None:
                self.log.seek(0)
                raise BrowserError("Firefox ended at start: %s" %
                                   self.log.read().decode(errors="replace")[-2000:])
            # Without an Origin header: with one Firefox refuses the handshake.
            self.socket = websocket.create_connection("ws://127.0.0.1:%d/session" % found,
                                                      timeout=30, suppress_origin=True)
            self.call("session.new", {"capabilities": {}})
            self.context = self.call("browsingContext.getTree", {})["contexts"][0]["context"]
            self.call("session.subscribe", {"events": ["log.entryAdded"]})
            self.call("browsingContext.setViewport",
                      {"context": self.context, "viewport": {"width": width, "height": height},
                       "devicePixelRatio": scale})
            if before_load:
                self.call("script.addPreloadScript",
                          {"functionDeclaration": "() => {%s\n}" % before_load})
        except Exception:
            self.close()
            raise

    def close(self):
        if self.socket is not None:
            try:
                self.call("browser.close", {}, seconds=5)
            except Exception:
                pass
            try:
                self.socket.close()
            except Exception:
                pass
            self.socket = None
        end_process(self.process)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    # ---- the protocol

    def call(self, method, params, seconds=60):
        """Sends one command and returns its result; events that come meanwhile are kept."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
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
            if reply.get("type") == "event":
                self.events.append(reply)
            elif reply.get("id") == self.next_id:
                if reply.get("type") == "error":
                    raise BrowserError("%s: %s: %s" % (method, reply.get("error"),
                                                       reply.get("message")))
                return reply.get("result", {})

    def pump(self):
        """Takes the events that have arrived."""
        self.socket.settimeout(0.001)
        try:
            while True:
                reply = json.loads(self.socket.recv())
                if reply.get("type") == "event":
                    self.events.append(reply)
        except websocket.WebSocketTimeoutException:
            pass

    def navigate(self, url):
        self.events.clear()
        self.call("browsingContext.navigate", {"context": self.context, "url": url,
                                               "wait": "none"})

    def evaluate(self, expression, await_promise=False):
        result = self.call("script.evaluate",
                           {"expression": expression, "target": {"context": self.context},
                            "awaitPromise": await_promise, "serializationOptions":
                            {"maxObjectDepth": 8, "maxDomDepth": 0}})
        if result.get("type") == "exception":
            details = result["exceptionDetails"]
            raise BrowserError("the page's script failed: %s" % details.get("text"))
        return plain(result["result"])

    def screenshot(self, x, y, width, height):
        return base64.b64decode(self.call(
            "browsingContext.captureScreenshot",
            {"context": self.context, "clip": {"type": "box", "x": x, "y": y, "width": width,
                                               "height": height}})["data"])

    def engine_console_errors(self):
        self.pump()
        return ["log: %s (%s)" % (e["params"].get("text"), e["params"].get("source", {}).get(
            "context", "")) for e in self.events
            if e["method"] == "log.entryAdded" and e["params"].get("level") == "error"]

    # ---- input

    def act(self, source):
        self.call("input.performActions", {"context": self.context, "actions": [source]})

    def pointer(self, kind, x, y, button="left"):
        action = {"move": {"type": "pointerMove", "x": round(x), "y": round(y)},
                  "down": {"type": "pointerDown", "button": BUTTONS[button]},
                  "up": {"type": "pointerUp", "button": BUTTONS[button]}}[kind]
        steps = [action] if kind == "move" else [
            {"type": "pointerMove", "x": round(x), "y": round(y)}, action]
        self.act({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                  "actions": steps})

    def touch(self, kind, x, y):
        steps = {"down": [{"type": "pointerMove", "x": round(x), "y": round(y)},
                          {"type": "pointerDown", "button": 0}],
                 "move": [{"type": "pointerMove", "x": round(x), "y": round(y)}],
                 "up": [{"type": "pointerUp", "button": 0}]}[kind]
        self.act({"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
                  "actions": steps})

    def key(self, key, shift=False):
        value = KEYS.get(key, key)
        steps = [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        if shift:
            steps = [{"type": "keyDown", "value": SHIFT}] + steps + [
                {"type": "keyUp", "value": SHIFT}]
        self.act({"type": "key", "id": "keyboard", "actions": steps})
