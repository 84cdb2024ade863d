#!/usr/bin/python3
"""A small AT-SPI client, as a screen reader sees a program.

  tree.py enable   says on the session bus that a screen reader is running,
                   which starts the accessibility bus if it is not there yet
  tree.py PID      prints the accessibility tree of the program with that
                   process id: one line per node, its depth, role, name and
                   text, tab-separated
  tree.py listen PID SECONDS
                   prints "listening", then for SECONDS one line per
                   description or name change that the program with that
                   process id sends: the event, the object's role, name and
                   description, tab-separated, as a screen reader hears them
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

MAX_NODES = 20000


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", prop, GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 10000, None)


def text_of(node):
    try:
        text = node.get_text_iface()
        if text is not None:
            return Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
    except GLib.Error:
        pass
    return ""


def dump(node, depth, seen):
    if node is None or len(seen) >= MAX_NODES:
        return
    seen.append(node)
    try:
        role = node.get_role_name()
        name = node.get_name() or ""
        count = node.get_child_count()
    except GLib.Error:
        return
    clean = lambda s: " ".join(s.split())
    print(f"{depth}\t{role}\t{clean(name)}\t{clean(text_of(node))}", flush=False)
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        dump(child, depth + 1, seen)


def listen(pid, seconds):
    clean = lambda s: " ".join((s or "").split())

    def heard(event):
        try:
            source = event.source
            if source is None or source.get_process_id() != pid:
                return
            print(f"{event.type}\t{source.get_role_name()}\t{clean(source.get_name())}\t"
                  f"{clean(source.get_description())}", flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(heard)
    for kind in ("object:property-change:accessible-description",
                 "object:property-change:accessible-name"):
        listener.register(kind)
    print("listening", flush=True)
    GLib.timeout_add(int(seconds * 1000), lambda: Atspi.event_quit() or False)
    Atspi.event_main()
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "listen":
        return listen(int(sys.argv[2]), float(sys.argv[3]))
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if sys.argv[1] == "enable":
        enable()
        print("enabled")
        return 0
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            dump(app, 0, [])
            return 0
    print(f"no application with process id {pid} on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
