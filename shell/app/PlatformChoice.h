// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tabulo {

// The window system interface to ask Qt for, or empty to leave Qt's own
// choice. Under Wayland a client can neither keep itself above other windows
// nor place itself, so the calculator runs through XWayland when it is there,
// unless the user chose a platform (QT_QPA_PLATFORM).
QByteArray ChoosePlatform(const QByteArray& chosenPlatform, const QByteArray& sessionType,
                          const QByteArray& waylandDisplay, const QByteArray& x11Display);

// The same, read from the environment.
QByteArray ChoosePlatformFromEnvironment();

// Whether a program can place its own windows and keep them above the
// others under the running platform (QGuiApplication::platformName):
// Wayland's have no protocol for either, whatever the compositor, and its
// plugins all carry the name ("wayland", "wayland-egl", ...).
bool PlacesOwnWindows(const QString& platformName);

}  // namespace tabulo
