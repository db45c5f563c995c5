// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/PlatformChoice.h"
#include "app/Startup.h"

int main(int, char** argv)
{
    const QByteArray platform = tabulo::ChoosePlatformFromEnvironment();
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // The main window has a fixed size, fonts and colours of its own, and the
    // other windows read well in Qt's own light palette beside it, so the
    // desktop's theme would change little but the cost of starting: on
    // GTK-family desktops Qt's GTK 3 theme would load GTK, several times the
    // work of the whole calculator. The desktop's scale still applies, and
    // an explicitly chosen platform theme (QT_QPA_PLATFORMTHEME) still loads.
    QGuiApplication::setDesktopSettingsAware(false);
    // The program takes no arguments: Qt is not given any to interpret.
    int argc = 1;
    QApplication application(argc, argv);
    tabulo::Program program;
    tabulo::StartProgram(program);
    return application.exec();
}
