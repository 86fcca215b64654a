#!/usr/bin/python3
"""Properties.GetAll, as GLib's "gdbus introspect --only-properties" sends it, on every
accessible object of the program: Qt 6.4's bridge reads a second argument that the call does not
have and crashes; the program answers with an error instead and goes on answering.
   test_bridge_getall.py PROGRAM   (inside scripts/with-xorg)"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_session import Failure, Session, wait_until  # noqa: E402
from gi.repository import GLib  # noqa: E402

ROOT = "/org/a11y/atspi/accessible/root"
INTERFACES = ["org.a11y.atspi.Accessible", "org.a11y.atspi.Component", "org.a11y.atspi.Action",
              "org.a11y.atspi.Text", "org.a11y.atspi.Value"]


def call(bus, name, path, interface, member, arguments=None):
    return bus.call_sync(name, path, interface, member, arguments, None, 0, 10000, None)


def objects(bus, name, path):
    """The object and everything below it."""
    found = [path]
    for _, child in call(bus, name, path, "org.a11y.atspi.Accessible", "GetChildren").unpack()[0]:
        found += objects(bus, name, child)
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with Session({"LANG": "C.UTF-8"}) as session:
            session.start_program(argv[1], "Интерференция звуковых волн")
            bus = session.a11y_bus()
            name = session.program_bus_name(bus)
            # The bridge puts its objects on the bus a little after the program joins it.
            def window_on_bus():
                try:
                    return call(bus, name, ROOT, "org.a11y.atspi.Accessible",
                                "GetChildren").unpack()[0]
                except GLib.Error:
                    return None
            wait_until("the window on the bus", window_on_bus)
            paths = objects(bus, name, ROOT)
            refused = 0
            for path in paths:
                for interface in INTERFACES:
                    try:
                        call(bus, name, path, "org.freedesktop.DBus.Properties", "GetAll",
                             GLib.Variant("(s)", (interface,)))
                    except GLib.Error as error:
                        if "NotSupported" not in error.message:
                            raise Failure(f"GetAll {interface} on {path}: {error.message}")
                        refused += 1
            shown = session.run(["gdbus", "introspect", "--address", session.a11y_address,
                                 "--dest", name, "--object-path", paths[-1],
                                 "--only-properties"])
            if shown.returncode != 0:
                raise Failure("gdbus introspect: " + shown.stderr)
            if not session.program_running():
                raise Failure("the program ended")
            answer = call(bus, name, ROOT, "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")))
            if answer.unpack()[0] < 1:
                raise Failure("the program no longer tells its window")
    except (Failure, GLib.Error) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(f"{refused} GetAll calls on {len(paths)} objects answered; the program runs on")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
