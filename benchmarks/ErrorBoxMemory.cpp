// SPDX-License-Identifier: GPL-3.0-or-later
// Private memory of the real program after 100 and after 10,000 error boxes:
// a fault typed into the main window, its box answered by a timer.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Startup.h"
#include "window/TCalcul.h"

namespace {

// Private_Clean + Private_Dirty of the whole process, in kB.
long PrivateKilobytes()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    long total = 0;
    while (std::getline(rollup, line)) {
        std::istringstream words(line);
        std::string name;
        long kilobytes = 0;
        if (words >> name >> kilobytes && name.rfind("Private_", 0) == 0)
            total += kilobytes;
    }
    return total;
}

void TypeFault(QWindow* window)
{
    // 8 / 0 ^ 2 = divides by the zero that a power produced: a box.
    for (char key : std::string("8/0^2="))
        QTest::keyClick(window, key);
    QTest::keyClick(window, Qt::Key_Escape);
}

}  // namespace

int main(int argc, char** argv)
{
    // Start values: the user's own settings file stays out of it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    tabulo::Program program;
    tabulo::StartProgram(program);
    QWindow* window = program.Calcul->windowHandle();
    if (!QTest::qWaitForWindowActive(window)) {
        std::fprintf(stderr, "the main window never became active\n");
        return 1;
    }

    int boxes = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(0);

    long after100 = 0;
    for (int fault = 1; fault <= 10000; ++fault) {
        TypeFault(window);
        if (fault == 100)
            after100 = PrivateKilobytes();
    }
    const long after10000 = PrivateKilobytes();
    std::printf("platform %s, boxes answered %d\n",
                qPrintable(QGuiApplication::platformName()), boxes);
    std::printf("private memory after 100 faults: %ld kB, after 10000: %ld kB (%+.1f %%)\n",
                after100, after10000, 100.0 * (after10000 - after100) / after100);
    return 0;
}
