#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop portal of the test's own on its private session bus: the Settings
# interface's Read and ReadOne for the appearance values it was given, each
# answered after --delay seconds, and Set (on an interface of the test's own)
# to change one while the program runs, which emits SettingChanged.
# Usage: test-portal.py [--delay SECONDS] [KEY=VALUE...], KEY color-scheme or
# contrast, VALUE an unsigned number.
import argparse

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"


class Portal(dbus.service.Object):
    def __init__(self, bus, values, delay):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.values = values
        self.delay = delay

    def answer(self, namespace, key, reply, error, wrap):
        def later():
            if namespace == APPEARANCE and key in self.values:
                # Read wraps its value in one variant more, as real portals do.
                reply(dbus.UInt32(self.values[key], variant_level=2 if wrap else 1))
            else:
                error(dbus.exceptions.DBusException(
                    "no such key", name="org.freedesktop.portal.Error.NotFound"))
            return False
        GLib.timeout_add(int(self.delay * 1000), later)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v",
                         async_callbacks=("reply", "error"))
    def Read(self, namespace, key, reply, error):
        self.answer(namespace, key, reply, error, True)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v",
                         async_callbacks=("reply", "error"))
    def ReadOne(self, namespace, key, reply, error):
        self.answer(namespace, key, reply, error, False)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method("io.github.tabulo.TestPortal", in_signature="su")
    def Set(self, key, value):
        self.values[key] = value
        self.SettingChanged(APPEARANCE, key, dbus.UInt32(value))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("values", nargs="*")
    arguments = parser.parse_args()
    values = {}
    for pair in arguments.values:
        key, value = pair.split("=")
        values[key] = int(value)
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, values, arguments.delay)
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    loop = GLib.MainLoop()
    loop.run()
    del name, portal


if __name__ == "__main__":
    main()
