// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformChoice.h"

#include <QtGlobal>

namespace tabulo {

QByteArray ChoosePlatform(const QByteArray& chosenPlatform, const QByteArray& sessionType,
                          const QByteArray& waylandDisplay, const QByteArray& x11Display)
{
    if (!chosenPlatform.isEmpty())
        return {};
    // Either sign of Wayland is enough, but xcb also needs an X11 display: session type "Wayland"
    // with DISPLAY ":0" gives "xcb", without DISPLAY an empty result.
    const bool wayland = sessionType.toLower() == "wayland" || !waylandDisplay.isEmpty();
    if (wayland && !x11Display.isEmpty())
        return "xcb";
    return {};
}

QByteArray ChoosePlatformFromEnvironment()
{
    // qgetenv gives an empty array for an unset variable, so unset and empty count alike.
    return ChoosePlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"),
                          qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
}

bool PlacesOwnWindows(const QString& platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

}  // namespace tabulo
