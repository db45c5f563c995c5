// SPDX-License-Identifier: GPL-3.0-or-later
// Private memory of the real program after 100 and after 10,000 error boxes
// (or as many as the first argument says): a fault typed into the main
// window, its box answered by a timer.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Startup.h"
#include "window/TCalcul.h"

namespace {

struct Memory {
    long Private = 0;  // Private_Dirty of the whole process, kB
    long Heap = 0;     // what malloc has handed out, kB
};

Memory Measure()
{
    Memory memory;
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        std::istringstream words(line);
        std::string name;
        long kilobytes = 0;
        // Not Private_Clean: that counts the code pages of the Qt libraries
        // while no other process maps them, and swings by 15 MB as other Qt
        // programs start and end.
        if (words >> name >> kilobytes && name == "Private_Dirty:")
            memory.Private += kilobytes;
    }
    const struct mallinfo2 heap = mallinfo2();
    memory.Heap = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    return memory;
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
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.path()));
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

    // The first hundred take the one-off costs: fonts, icons, the box itself.
    const int faults = argc > 1 ? std::atoi(argv[1]) : 10000;
    Memory after100;
    for (int fault = 1; fault <= faults; ++fault) {
        TypeFault(window);
        if (fault == 100)
            after100 = Measure();
    }
    const Memory after = Measure();
    std::printf("platform %s, boxes answered %d\n",
                qPrintable(QGuiApplication::platformName()), boxes);
    const auto print = [&](const char* what, long before, long now) {
        std::printf("%-15s after 100 faults %6ld kB, after %d %6ld kB (%+.1f %%)\n", what, before,
                    faults, now, 100.0 * static_cast<double>(now - before) / static_cast<double>(before));
    };
    print("private dirty", after100.Private, after.Private);
    print("heap in use", after100.Heap, after.Heap);
    return 0;
}
