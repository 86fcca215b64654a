"""A private desktop session for the screen-reader tests, on the X server that scripts/with-xorg
started: a session bus, the AT-SPI bus with accessibility on, and on demand speech-dispatcher
with an output that needs no sound card, Orca with its debug log, and the program. Every process
dies with the test (parent-death signal) and is stopped when the session ends. Every wait is
bounded; the bounds are generous for a loaded 2-core machine."""
import codecs
import ctypes
import os
import re
import shutil
import signal
import stat
import subprocess
import tempfile
import threading
import time

from gi.repository import Gio, GLib

from polling import poll

PR_SET_PDEATHSIG = 1
# A bound on each wait for the session's pieces and for each line of speech.
WAIT_S = 30.0


# Errors in Orca's log that come of Orca's own state, not of what a program sent: Orca 48 logs
# this when an event comes before it has made any program's script the active one.
ORCA_OWN_ERRORS = ("ERROR: Active script is None",)


class Failure(Exception):
    """The session or a check failed; the message says why."""


def _die_with_parent():
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_until(what, condition, seconds=WAIT_S, step=0.05):
    """Polls condition until it gives a true value, which is returned; fails after seconds."""
    value = poll(condition, seconds, step)
    if not value:
        raise Failure(f"waited {seconds:.0f} s for {what}")
    return value


def need(tool, package):
    if shutil.which(tool) is None and not os.path.exists(tool):
        raise Failure(f"'{tool}' is not installed (Debian package {package})")


def russian_locale(cache):
    """LOCPATH for ru_RU.UTF-8: the system's where it is generated, else one made in cache."""
    return generated_locale(cache, "ru_RU")


def generated_locale(cache, name):
    """LOCPATH for name.UTF-8 (such as uk_UA): None where the system has it generated, else a
    folder in cache where it is made."""
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if f"{name}.utf8" in names:
        return None
    need("localedef", "locales")
    target = os.path.join(cache, f"{name}.UTF-8")
    if not os.path.exists(target):
        # Made aside and put in place in one step: sessions side by side may make it at once.
        os.makedirs(cache, exist_ok=True)
        made = tempfile.mkdtemp(dir=cache)
        subprocess.run(["localedef", "-i", name, "-f", "UTF-8",
                        os.path.join(made, f"{name}.UTF-8")], check=True, capture_output=True)
        try:
            os.rename(os.path.join(made, f"{name}.UTF-8"), target)
        except OSError:
            pass  # another session was first
        shutil.rmtree(made, ignore_errors=True)
    return cache


class Session:
    def __init__(self, environment):
        if "DISPLAY" not in os.environ:
            raise Failure("no X server: run under scripts/with-xorg")
        for tool, package in [("dbus-daemon", "dbus"), ("dbus-send", "dbus"),
                              ("/usr/libexec/at-spi-bus-launcher", "at-spi2-core"),
                              ("xdotool", "xdotool")]:
            need(tool, package)
        self.work = tempfile.mkdtemp(prefix="atspi-session.")
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # The program's tone goes to ALSA's null device: switching the generator on finds a
        # device, and nothing is heard.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        QT_QPA_PLATFORM="xcb")
        self.env.update(environment)
        self.processes = []
        self.a11y_address = None
        try:
            self._start_buses()
        except BaseException:
            self.stop()
            raise

    # -- processes -------------------------------------------------------------------------

    def start(self, command, **options):
        options.setdefault("stdout", open(os.path.join(self.work, "out.log"), "ab"))
        options.setdefault("stderr", subprocess.STDOUT)
        options.setdefault("env", self.env)
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                   preexec_fn=_die_with_parent, **options)
        self.processes.append(process)
        return process

    def run(self, command, timeout=WAIT_S):
        """Runs a command to its end, at most timeout seconds; one that takes longer fails."""
        try:
            return subprocess.run(command, env=self.env, capture_output=True, text=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            return subprocess.CompletedProcess(command, -1, "", f"no end in {timeout} s")

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
        if os.environ.get("SI_KEEP"):
            # The logs; not the sockets.
            shutil.copytree(self.work, os.environ["SI_KEEP"], dirs_exist_ok=True,
                            ignore=lambda folder, names: [
                                n for n in names if not os.path.isdir(os.path.join(folder, n))
                                and not os.path.isfile(os.path.join(folder, n))])
        shutil.rmtree(self.work, ignore_errors=True)

    def _start_buses(self):
        bus = os.path.join(self.env["XDG_RUNTIME_DIR"], "bus")
        daemon = self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                             f"--address=unix:path={bus}", "--print-address=1"],
                            stdout=subprocess.PIPE)
        address = daemon.stdout.readline().decode().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # Accessibility on, as a desktop does when a screen reader is enabled.
        wait_until("the AT-SPI bus", lambda: self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
             "string:IsEnabled", "variant:boolean:true"], timeout=5).returncode == 0)
        reply = self.run(["dbus-send", "--session", "--print-reply=literal",
                          "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
        self.a11y_address = reply.stdout.strip()
        if reply.returncode != 0 or not self.a11y_address:
            raise Failure("the AT-SPI bus has no address: " + reply.stderr)

    # -- the program -----------------------------------------------------------------------

    def start_program(self, program, title, environment=None):
        """Starts the program (with environment over the session's) and gives its window the
        keyboard focus; its X window id."""
        self.program = self.start([program], env=dict(self.env, **(environment or {})))
        window = wait_until("the program's window", lambda: self._window(title))
        wait_until("the window to take the focus", lambda: self.run(
            ["xdotool", "windowfocus", "--sync", window], timeout=5).returncode == 0)
        return window

    def _window(self, title):
        if self.program.poll() is not None:
            raise Failure(f"the program ended with status {self.program.returncode}")
        found = self.run(["xdotool", "search", "--onlyvisible", "--name", title], timeout=5)
        return found.stdout.split()[0] if found.stdout.split() else None

    def program_running(self):
        return self.program.poll() is None

    def a11y_bus(self):
        """A connection to the AT-SPI bus, as a client has."""
        return Gio.DBusConnection.new_for_address_sync(
            self.a11y_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def program_bus_name(self, bus):
        """The program's name on the AT-SPI bus, found by its process id."""
        def find():
            names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "ListNames", None, None, 0, 5000,
                                  None).unpack()[0]
            for name in names:
                if not name.startswith(":"):
                    continue
                try:
                    pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                        GLib.Variant("(s)", (name,)), None, 0, 5000,
                                        None).unpack()[0]
                except GLib.Error:
                    continue
                if pid == self.program.pid:
                    return name
            return None
        return wait_until("the program on the AT-SPI bus", find)

    def key(self, keys):
        self.speech.settle_after_say_all()
        result = self.run(["xdotool", "key", "--delay", "0"] + keys.split(), timeout=10)
        if result.returncode != 0:
            raise Failure(f"xdotool key {keys}: {result.stderr}")

    def type(self, text):
        result = self.run(["xdotool", "type", "--delay", "50", text], timeout=10)
        if result.returncode != 0:
            raise Failure(f"xdotool type {text}: {result.stderr}")

    # -- the screen reader -----------------------------------------------------------------

    def start_screen_reader(self):
        """speech-dispatcher speaking with espeak-ng into ALSA's null device, and Orca, whose
        debug log is read as it is written."""
        for tool, package in [("speech-dispatcher", "speech-dispatcher"),
                              ("/usr/lib/speech-dispatcher-modules/sd_espeak-ng",
                               "speech-dispatcher-espeak-ng"), ("orca", "orca")]:
            need(tool, package)
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                    f'LogDir "{self.work}"\n')
        # In the foreground, as a child of the test that ends with it (it would go on as a
        # daemon otherwise).
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0"])
        # Orca takes no speech server that does not answer yet (48 then says nothing at all, and
        # its say-all neither paces nor moves the caret), so it starts once the socket is there.
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_until("speech-dispatcher's socket",
                   lambda: os.path.exists(socket) and stat.S_ISSOCK(os.stat(socket).st_mode))
        self.speech = SpeechLog(os.path.join(self.work, "orca-debug.log"))
        # Orca refuses to start beside another Orca of the same user; in a process namespace of
        # its own it sees none, so tests and a desktop's Orca run side by side.
        orca = ["orca", f"--debug-file={self.speech.terminal}"]
        if self.run(["unshare", "--pid", "--fork", "--mount-proc", "true"],
                    timeout=10).returncode == 0:
            orca = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"] + orca
        self.start(orca)
        version = re.search(r"(\d+)\.", self.run(["orca", "--version"], timeout=10).stdout)
        self.speech.orca_version = int(version.group(1)) if version else 0
        # Orca speaks the first of the UI languages; the words below are its Russian and English.
        languages = (self.env.get("LANGUAGE") or self.env.get("LANG") or "").split(":")
        self.speech.words_of_43 = languages[0][:2] in ("ru", "en")
        # Orca 43 logs the first, 48 the second once it listens.
        wait_until("Orca to start", lambda: any(
            started in self.speech.snapshot()
            for started in ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class SpeechLog:
    """Orca's debug log, on a terminal so that Orca writes it line by line; what Orca says is
    read from its SPEECH OUTPUT lines (and the SAY ALL lines of its say-all)."""

    # The text, then a voice's name and its settings (a dict, a list of one, or None), or with
    # Orca 48 nothing more before the next line of the log; a say-all line names its object by
    # role (Orca 43) or as a Python object (48).
    SPOKEN = re.compile(
        r"SPEECH OUTPUT: '(?P<speech>.*?)'"
        r"(?:(?: voice=\w+)? ?(?:\{|\[|None)|\n(?=\d\d:\d\d:\d\d\.\d+ - ))"
        r"|SAY ALL: (?:\[[^\]]*\]|<[^>]*>) '(?P<sayall>.*?)' \(\d+-\d+, current", re.S)

    def __init__(self, copy):
        self.master, slave = os.openpty()
        self.terminal = os.ttyname(slave)
        self.slave = slave
        self.text = ""
        self.lock = threading.Lock()
        # What was parsed of the log so far: a long log is not read again at each look.
        self.said = []
        self.parsed = 0
        # Orca's major version, once it runs; what 48 says in Russian or English is read as 43
        # says it (a test in another language matches Orca's words as patterns).
        self.orca_version = 0
        self.words_of_43 = False
        self.names = set()
        self.alert = False
        # Where the log stood at the last key.
        self.keyed = 0
        self.copy = open(copy, "w")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        # A character may be split between two reads.
        decoder = codecs.getincrementaldecoder("utf-8")("replace")
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            chunk = decoder.decode(data).replace("\r\n", "\n")
            with self.lock:
                self.text += chunk
            self.copy.write(chunk)
            self.copy.flush()

    def settle_after_say_all(self):
        """After a say-all has run out, Orca still moves the caret to where it ended; a key
        before Orca has taken that move is heard against the old place (Orca 48 takes a move to
        the start for none and says nothing). Waits until the log has been still for a moment."""
        text = self.snapshot()
        ended = "textLines complete" in text[self.keyed:]
        self.keyed = len(text)
        if not ended:
            return
        def still():
            before = len(self.snapshot())
            time.sleep(0.3)
            return len(self.snapshot()) == before
        wait_until("Orca to take the end of its say-all", still, step=0)
        self.keyed = len(self.snapshot())

    def wait_for_text(self, what, text):
        wait_until(what, lambda: text in self.snapshot())

    def snapshot(self):
        with self.lock:
            return self.text

    def utterances(self):
        """Everything said so far, in order, whitespace made single."""
        text = self.snapshot()
        for m in self.SPOKEN.finditer(text, self.parsed):
            said = " ".join((m.group("speech") or m.group("sayall") or "").split())
            if self.orca_version >= 48 and self.words_of_43:
                self.said += self.as_orca43(said)
            else:
                self.said.append(said)
            self.parsed = m.end()
        return self.said

    # Orca 48's words for what 43 says, in Russian and English: a push button is a button; a
    # radio button's state is said with its name; a field's caption is followed by a colon; a
    # panel or a frame has no full stop, and a panel's labels come between its name and role; an
    # alert's text after its name has no full stop.
    BUTTON = re.compile(r"(.+) (кнопка|button)\.")
    RADIO = re.compile(r"(.+?) ((?:не )?выбрано|(?:not )?selected) (радио-кнопка|radio button)\.")
    CAPTION = re.compile(r"(.+?) ?: (текст|text)\.")
    PANEL = re.compile(r"(.+) (панель|panel|рамка|frame)")

    ALERT = re.compile(r"(тревога|alert) .+")

    def as_orca43(self, said):
        """What Orca 43 says for one utterance of Orca 48: one or more utterances."""
        alert, self.alert = self.alert, bool(self.ALERT.fullmatch(said))
        if alert and not said.endswith("."):
            return [said + "."]
        if m := self.RADIO.fullmatch(said):
            return [f"{m[1]}.", f"{m[2]} {m[3]}"]
        if m := self.BUTTON.fullmatch(said):
            # A screen's panel is named as the button that shows it.
            self.names.add(m[1])
            return [f"{m[1]} {'нажимаемая кнопка' if m[2] == 'кнопка' else 'push button'}."]
        if m := self.CAPTION.fullmatch(said):
            return [f"{m[1]} {m[2]}."]
        if m := self.PANEL.fullmatch(said):
            name = max((n for n in self.names if m[1] == n or m[1].startswith(n + " ")),
                       key=len, default=m[1])
            labels = m[1][len(name):].strip()
            return [f"{name} {m[2]}."] + ([labels] if labels else [])
        return [said]
