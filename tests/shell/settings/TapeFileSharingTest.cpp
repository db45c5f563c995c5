// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's file shared: with other copies of the program saving at the
// same time, and with other users and programs that put something else in
// its place.
#include "settings/TapeFile.h"

#include "Faults.h"
#include "Tape.h"
#include "TapeText.h"

#include "LookAlikeFiles.h"
#include "TapeFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tabulo {
namespace {

using testing::HugeTape;
using testing::Reread;
using testing::Save;
using testing::TapeFolder;
using testing::TapeName;
using Lines = testing::TapeLines;

TEST(TapeFile, AnotherUsersLinkIsNotFollowedToALargeTapeEither)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    TapeFolder folder;
    const QString theirs = folder.StatePath() + "/theirs.txt";
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(HugeTape());
    file.close();
    ASSERT_TRUE(testing::MakeOtherUsersLink(theirs, folder.TapePath()));
    Tape tape;
    TapeFile(tape).Load();
    EXPECT_TRUE(tape.Lines().empty());
}

// Another program puts a pipe in the tape's place, again and again, between
// large files: no read ever waits on it.
TEST(TapeFile, APipeInPlaceOfALargeTapeNeverBlocks)
{
    TapeFolder folder;
    folder.WriteTape(HugeTape());
    const QByteArray tapePath = QFile::encodeName(folder.TapePath());
    const QByteArray huge = QFile::encodeName(folder.StatePath() + "/huge");
    const QByteArray pipe = QFile::encodeName(folder.StatePath() + "/pipe");
    const QByteArray next = QFile::encodeName(folder.StatePath() + "/next");
    ASSERT_EQ(::link(tapePath.constData(), huge.constData()), 0);
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::alarm(10);
        std::atomic<bool> done{false};
        std::thread swapper([&] {
            while (!done) {
                for (const QByteArray& entry : {pipe, huge}) {
                    if (::link(entry.constData(), next.constData()) == 0)
                        ::rename(next.constData(), tapePath.constData());
                }
            }
        });
        for (int i = 0; i < 300; ++i) {
            Tape tape;
            TapeFile(tape).Load();
        }
        done = true;
        swapper.join();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Runs `body` in a child process as a user who may not read the tape file
// (mode 0200): root reads any file, so as root the child becomes another
// user, who owns the test's folders. Returns the child's exit status.
int WithAnUnreadableTape(const TapeFolder& folder, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            const QByteArray state = QFile::encodeName(folder.StatePath());
            for (const QByteArray& path : {state, state + "/tabulocalc", state + '/' +
                                                   QFile::encodeName(TapeName)})
                if (::chown(path.constData(), testing::OtherUser, testing::OtherUser) != 0)
                    ::_exit(100);
            if (::setgroups(0, nullptr) != 0 || ::setgid(testing::OtherUser) != 0 ||
                ::setuid(testing::OtherUser) != 0)
                ::_exit(101);
        }
        if (::chmod(QFile::encodeName(folder.TapePath()).constData(), 0200) != 0)
            ::_exit(102);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(TapeFile, AFileThatCannotBeReadIsNeverWrittenOver)
{
    TapeFolder folder;
    const QByteArray before = "1 +\n2 =\n= 3\n";
    folder.WriteTape(before);
    const int found = WithAnUnreadableTape(folder, [&] {
        Tape tape;
        TapeFile file(tape);
        file.Load();
        int found = tape.Lines().empty() ? 0 : 1;
        tape.Note("CE");
        if (Save(file))
            found |= 2;
        if (!tape.Changed())
            found |= 4;
        return found;
    });
    EXPECT_EQ(found, 0) << "1: lines read, 2: saved, 4: the lines do not wait";
    EXPECT_EQ(folder.ReadTape(), before);
}

// Two copies that both read the tape at their start, as the Tape window left
// shown at the last close makes them do.
TEST(TapeFile, TwoCopiesKeepEachOthersLines)
{
    TapeFolder folder;
    folder.WriteTape("0 +\n0 =\n= 0\n");
    Tape tapeA;
    Tape tapeB;
    TapeFile fileA(tapeA);
    TapeFile fileB(tapeB);
    fileA.Load();
    fileB.Load();
    tapeA.Operand("1", "+");
    tapeB.Operand("2", "+");
    ASSERT_TRUE(Save(fileA));
    ASSERT_TRUE(Save(fileB));
    EXPECT_EQ(Reread(), (Lines{"0 +", "0 =", "= 0", TapeSeparator, "1 +", TapeSeparator, "2 +"}));
    EXPECT_EQ(Lines(tapeA.Lines().begin(), tapeA.Lines().end()),
              (Lines{"0 +", "0 =", "= 0", TapeSeparator, "1 +"}))
        << "each copy shows its own tape";

    // A copy that saved last goes on with its calculation; the other's new
    // lines start one of their own.
    tapeB.Result("4");
    ASSERT_TRUE(Save(fileB));
    tapeA.Result("2");
    ASSERT_TRUE(Save(fileA));
    EXPECT_EQ(Reread(), (Lines{"0 +", "0 =", "= 0", TapeSeparator, "1 +", TapeSeparator, "2 +",
                               "= 4", TapeSeparator, "= 2"}));

    // Clear Tape empties the file, whoever wrote its lines; the other copy
    // adds its new lines behind.
    tapeA.Clear();
    tapeA.Note("MC");
    ASSERT_TRUE(Save(fileA));
    tapeB.Note("MR");
    ASSERT_TRUE(Save(fileB));
    EXPECT_EQ(Reread(), (Lines{"MC", TapeSeparator, "MR"}));
}

// Copies that close at the same moment, each saving as soon as the others:
// the lock lets one save at a time, and every line stays, each copy's in
// its order.
TEST(TapeFile, CopiesSavingAtOnceLoseNothing)
{
    TapeFolder folder;
    constexpr int Copies = 8;
    constexpr int Saves = 5;
    constexpr int LinesPerSave = 10;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int copy = 0; copy < Copies; ++copy) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            // Every copy waits here until the test lets them all go at once,
            // by closing the pipe.
            if (::read(start[0], &go, 1) < 0)
                ::_exit(100);
            Tape tape;
            TapeFile file(tape);
            int failed = 0;
            for (int save = 0; save < Saves; ++save) {
                for (int line = 0; line < LinesPerSave; ++line) {
                    const int number = save * LinesPerSave + line;
                    tape.Step(std::to_string(copy) + "." + std::to_string(number), "+");
                }
                try {
                    file.Save();
                } catch (const Exception&) {
                    ++failed;
                }
            }
            ::_exit(failed);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    std::vector<int> next(Copies, 0);
    for (const std::string& line : Reread()) {
        if (line == TapeSeparator)
            continue;
        const int copy = std::stoi(line);
        ASSERT_GE(copy, 0);
        ASSERT_LT(copy, Copies);
        EXPECT_EQ(line, std::to_string(copy) + "." + std::to_string(next[copy]++) + " +");
    }
    EXPECT_EQ(next, std::vector<int>(Copies, Saves * LinesPerSave)) << "lines of each copy";
}

}  // namespace
}  // namespace tabulo
