// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace tabulo {

// The window system interface to ask Qt for, or empty to leave Qt's own
// choice. Under Wayland a client can neither keep itself above other windows
// nor place itself, so the calculator runs through XWayland when it is there,
// unless the user chose a platform (QT_QPA_PLATFORM).
QByteArray ChoosePlatform(const QByteArray& chosenPlatform, const QByteArray& sessionType,
                          const QByteArray& waylandDisplay, const QByteArray& x11Display);

// The same, read from the environment.
QByteArray ChoosePlatformFromEnvironment();

}  // namespace tabulo
