// SPDX-License-Identifier: GPL-3.0-or-later
// Load and save of a huge settings file (105 MB, 10.5 million short lines in
// the section that every entry of the program reads), each in a fresh
// process, with its time and peak memory.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "settings/StoredSettings.h"

namespace {

// Writes one oversized settings file into a temporary folder, then measures three steps on it,
// each in a child that InChild forks from the same parent. A child runs its body, prints its own
// time and peak memory and ends, so what one step allocates does not count towards the next. The
// order matters: the second step saves the memory text 42, which the third expects to read back.
constexpr int JunkLines = 10'500'000;

// The process's peak resident memory, in MB.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

double Megabytes(qint64 bytes)
{
    // Units of 1,048,576 bytes: 105,500,000 bytes come out as 100.6.
    return static_cast<double>(bytes) / (1 << 20);
}

template <typename Body>
void InChild(const char* name, qint64 fileSize, Body body)
{
    // Text still buffered here would be copied by the fork and printed a second time by the
    // child's own flush.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const double before = PeakMegabytes();
        QElapsedTimer timer;
        timer.start();
        body();
        const double seconds = static_cast<double>(timer.elapsed()) / 1000;
        const double peak = PeakMegabytes();
        std::printf("%-12s %6.2f s   peak memory %6.1f MB (%4.2f x the file; %5.1f MB before)\n",
                    name, seconds, peak, peak / Megabytes(fileSize), before);
        // _exit flushes no stdio buffers, so the line must go out first. It also skips the
        // destructors, among them that of the copied QTemporaryDir, which would delete the folder
        // the next steps need.
        std::fflush(stdout);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString path = config.filePath(QLatin1String(tabulo::SettingsFileName));
    {
        std::string text = "[Form]\n";
        char line[16];
        for (int i = 0; i < JunkLines; ++i) {
            // Ten bytes a line up to index 9999999, eleven from 10000000 on, where the number
            // outgrows its seven digits. With the closing zero that is twelve at most, within the
            // buffer's sixteen.
            std::snprintf(line, sizeof line, "%07d=1\n", i);
            text += line;
        }
        text += "Left=100\n[Memory]\nContents=41\n";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()))
            return 1;
    }
    const qint64 size = QFile(path).size();
    // The four lines beyond the junk are two section heads, Left and Contents.
    std::printf("settings file: %.1f MB, %d lines\n", Megabytes(size), JunkLines + 4);
    InChild("load", size, [] {
        const tabulo::StoredSettings settings = tabulo::LoadSettings();
        if (settings.Left != 100 || settings.MemoryText != QLatin1String("41"))
            std::printf("wrong values read\n");
    });
    InChild("load + save", size, [] {
        tabulo::StoredSettings settings = tabulo::LoadSettings();
        settings.MemoryText = QStringLiteral("42");
        tabulo::SaveSettings(settings);
    });
    InChild("load again", size, [] {
        if (tabulo::LoadSettings().MemoryText != QLatin1String("42"))
            std::printf("the save was not read back\n");
    });
    std::printf("file after the save: %.1f MB\n", Megabytes(QFile(path).size()));
    return 0;
}
