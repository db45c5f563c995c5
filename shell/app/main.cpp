// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/PlatformChoice.h"
#include "app/Startup.h"

int main(int, char** argv)
{
    const QByteArray platform = tabulo::ChoosePlatformFromEnvironment();
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // The program takes no arguments: Qt is not given any to interpret.
    int argc = 1;
    QApplication application(argc, argv);
    tabulo::Program program;
    tabulo::StartProgram(program);
    return application.exec();
}
