// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>

#include "app/PlatformChoice.h"
#include "app/Startup.h"

int main(int argc, char** argv)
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
    // The program's own options alone: Qt is given none to interpret.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QCommandLineParser parser;
    const QCommandLineOption tape(QStringLiteral("tape"),
                                  QStringLiteral("Show the tape beside the calculator."));
    parser.addOption(tape);
    // Anything else is ignored, as the program has always done.
    parser.parse(arguments);
    tabulo::Program program;
    // The one place the print module is looked for, fixed at the build: the
    // install's private library folder, or the build's own output folder.
    program.PrintModulePath = QStringLiteral(TABULO_PRINT_MODULE);
    tabulo::StartProgram(program, parser.isSet(tape));
    return application.exec();
}
