// SPDX-License-Identifier: GPL-3.0-or-later
// tabulo-screenshots DIR: pictures of the two layouts, compact.png and
// extended.png, drawn by the offscreen platform from a start without settings.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <initializer_list>

#include "app/Startup.h"
#include "window/TCalcul.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabulo-screenshots DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the user's own settings: a fresh folder, left behind unread.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.path()));
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    tabulo::Program program;
    tabulo::StartProgram(program);
    tabulo::TCalcul& window = *program.Calcul;
    using tabulo::Action;
    for (Action action : {Action::Digit1, Action::Digit2, Action::Add, Action::Digit7, Action::Equals,
                          Action::MemoryPlus, Action::Digit3, Action::Multiply})
        window.Perform(action);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = window.grab().save(folder.filePath(QStringLiteral("compact.png")));
    window.Perform(Action::SwitchLayout);
    saved = window.grab().save(folder.filePath(QStringLiteral("extended.png"))) && saved;
    if (!saved) {
        std::fprintf(stderr, "tabulo-screenshots: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
