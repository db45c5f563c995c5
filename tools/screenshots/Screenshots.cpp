// SPDX-License-Identifier: GPL-3.0-or-later
// tabulo-screenshots DIR [ZOOM [SCHEME]]: pictures of the two layouts,
// compact.png and extended.png, drawn by the offscreen platform from a start
// without settings, at 100 % or at the zoom step ZOOM (in percent), reached
// by the zoom key's own action; in the colour scheme SCHEME ("dark",
// "high-contrast"), compact-SCHEME.png and extended-SCHEME.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <initializer_list>

#include "app/Startup.h"
#include "base/ColourScheme.h"
#include "window/TCalcul.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: tabulo-screenshots DIR [ZOOM [SCHEME]]\n");
        return 2;
    }
    const int zoom = argc >= 3 ? QByteArray(argv[2]).toInt() : 100;
    const QString schemeName = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    const tabulo::ColourScheme scheme = tabulo::SchemeNamed(schemeName);
    if (tabulo::SchemeName(scheme) != schemeName) {
        std::fprintf(stderr, "tabulo-screenshots: %s is no colour scheme\n", argv[3]);
        return 2;
    }
    const QString suffix = schemeName.isEmpty() ? QString() : QLatin1Char('-') + schemeName;
    // Never the user's own settings: a fresh folder, left behind unread.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.path()));
    // A screen on which every zoom step fits.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_CONFIG);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    tabulo::Program program;
    tabulo::StartProgram(program);
    tabulo::TCalcul& window = *program.Calcul;
    using tabulo::Action;
    while (window.Options().Zoom.Percent() < zoom) {
        const int before = window.Options().Zoom.Percent();
        window.Perform(Action::ZoomIn);
        if (window.Options().Zoom.Percent() == before)
            break;
    }
    if (window.Options().Zoom.Percent() != zoom) {
        std::fprintf(stderr, "tabulo-screenshots: %s is no zoom step\n", argv[2]);
        return 2;
    }
    window.SetScheme(scheme);
    for (Action action : {Action::Digit1, Action::Digit2, Action::Add, Action::Digit7, Action::Equals,
                          Action::MemoryPlus, Action::Digit3, Action::Multiply})
        window.Perform(action);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = window.grab().save(folder.filePath(QStringLiteral("compact%1.png").arg(suffix)));
    window.Perform(Action::SwitchLayout);
    saved = window.grab().save(folder.filePath(QStringLiteral("extended%1.png").arg(suffix))) &&
        saved;
    if (!saved) {
        std::fprintf(stderr, "tabulo-screenshots: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
