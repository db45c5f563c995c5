// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+T on a tape file of each kind: the time from the key to the Tape
// window painted, the file read and its lines laid out, each in a fresh
// process that is given up after a minute.
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Tape.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapeWindow.h"
#include "settings/TapeFile.h"

namespace {

// Times how long the Tape window takes to appear for tape files of different shapes. For each case
// Measure forks a child, which writes the bytes as the tape file in a state folder of its own,
// shows a plain main window and then times the keeper's Switch up to a finished repaint. The child
// prints its own result; the parent waits for it and prints a line only when it was ended by a
// signal or failed.
constexpr unsigned GiveUpSeconds = 60;

std::string Repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line + '\n';
    return text;
}

// Words and spaces, where a line may break.
std::string Words(std::size_t length)
{
    std::string words;
    while (words.size() < length)
        words += "word ";
    // The loop overshoots to a multiple of five: a length of 7 first gives ten characters, cut
    // back here to "word wo".
    words.resize(length);
    return words;
}

void Measure(const char* name, const std::string& bytes)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(GiveUpSeconds);
        QTemporaryDir state;
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        QDir(state.path()).mkdir(QStringLiteral("tabulocalc"));
        QFile file(state.filePath(QStringLiteral("tabulocalc/tape.txt")));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size()))
            ::_exit(2);
        // Closing writes out what QFile still buffers, so that the keeper finds the whole file.
        file.close();
        // This window is on screen before the timer starts, so showing it is not part of the
        // figure. The exit codes tell the parent how far a child came: 2 the file was not written,
        // 3 this window was not exposed, 4 the Tape window was not.
        QWidget mainWindow;
        mainWindow.resize(300, 400);
        mainWindow.show();
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            ::_exit(3);
        tabulo::Tape tape;
        tabulo::TapeKeeper keeper(tape, tabulo::TapeKeys{QKeySequence(QStringLiteral("Ctrl+T")), {}, {}},
                                  [](tabulo::Action) {}, QString());
        QElapsedTimer timer;
        timer.start();
        keeper.Switch(mainWindow);
        if (!QTest::qWaitForWindowExposed(keeper.Window()))
            ::_exit(4);
        // repaint paints at once; update would only queue the painting and leave it outside the
        // measured time.
        keeper.Window()->repaint();
        const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        std::printf("%-42s %10.1f ms  (%zu lines shown)\n", name, milliseconds,
                    tape.Lines().size());
        std::fflush(stdout);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The alarm ends a child by SIGALRM, which leaves no exit code; WEXITSTATUS has a meaning only
    // after a normal exit, hence the order of the tests.
    if (WIFSIGNALED(status))
        std::printf("%-42s   over %u s  (given up)\n", name, GiveUpSeconds);
    else if (WEXITSTATUS(status) != 0)
        std::printf("%-42s   failed (%d)\n", name, WEXITSTATUS(status));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Lines of the longest length read, in characters of one, two and three
    // bytes, with and without places to break.
    constexpr std::size_t Longest = tabulo::TapeFile::LineByteLimit;
    // One base letter followed by two-byte combining marks. The loop stops before a mark would
    // pass the limit: a limit of 10 would give 1 + 4 * 2 = 9 bytes, with no character cut in half.
    std::string accents = "a";
    while (accents.size() + 2 <= Longest)
        accents += "\u0301";
    std::string ideographs;
    while (ideographs.size() + 3 <= Longest)
        ideographs += "\u6570";
    Measure("an empty tape", std::string());
    Measure("1,000 lines of a calculation", Repeated("1234567890123 M+", 1000));
    Measure("1,000 longest lines of digits", Repeated(std::string(Longest, '7'), 1000));
    Measure("1,000 longest lines of words", Repeated(Words(Longest), 1000));
    Measure("1,000 longest lines of ideographs", Repeated(ideographs, 1000));
    Measure("1,000 longest lines of accents", Repeated(accents, 1000));
    for (const int digits : {100'000, 300'000, 1'000'000})
        Measure(("one line of " + std::to_string(digits) + " digits").c_str(),
                std::string(static_cast<std::size_t>(digits), '9') + '\n');
    Measure("one line of 1,000,000 characters (words)", Words(1'000'000) + '\n');
    return 0;
}
