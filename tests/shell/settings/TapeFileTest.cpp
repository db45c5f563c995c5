// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TapeFile.h"

#include "Faults.h"
#include "Tape.h"
#include "TapeText.h"
#include "settings/ProfileStorage.h"

#include "InjectedFileFault.h"
#include "LookAlikeFiles.h"
#include "PrivateFileSystem.h"
#include "TemporaryConfigHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include <string>
#include <vector>

namespace tabulo {
namespace {

using testing::InjectedFault;
using testing::TemporaryConfigHome;
using Lines = std::vector<std::string>;

const QString TapeName = "tabulocalc/tape.txt";

// The tape's file in the test's own state folder.
class TapeFolder : public TemporaryConfigHome {
public:
    TapeFolder() { QDir(StatePath()).mkpath("tabulocalc"); }
    QString TapePath() const { return StatePath() + '/' + TapeName; }
    void WriteTape(const QByteArray& bytes) const
    {
        QFile file(TapePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadTape() const
    {
        QFile file(TapePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

// The lines the tape file holds.
Lines Reread()
{
    Tape tape;
    QFile file(TapeFile(tape).Path());
    Lines lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        lines.push_back(line.toStdString());
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

// True when the save went through; false when it threw the write fault.
bool Save(TapeFile& file)
{
    try {
        file.Save();
        return true;
    } catch (const Exception& fault) {
        EXPECT_EQ(fault.Message(), "Unable to write to " + file.Path().toStdString());
        return false;
    }
}

TEST(TapeFile, InTheStateFolderUtf8OneLineEachAndPrivate)
{
    TemporaryConfigHome home;
    Tape tape;
    TapeFile file(tape);
    EXPECT_EQ(file.Path(), home.StatePath() + "/tabulocalc/tape.txt");
    tape.Operand("12", u8"\u00F7");
    tape.Result("6");
    ASSERT_TRUE(Save(file));
    QFile written(file.Path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("12 ÷\n= 6\n"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file.Path()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(Reread(), (Lines{"12 ÷", "= 6"}));
}

TEST(TapeFile, ANewRunGoesBehindTheLastWithinTheLineLimit)
{
    TapeFolder folder;
    QByteArray before;
    for (int i = 0; i < 1500; ++i)
        before += "line " + QByteArray::number(i) + '\n';
    folder.WriteTape(before);
    Tape tape;
    TapeFile file(tape);
    tape.Operand("2", "+");
    ASSERT_TRUE(Save(file));
    const Lines lines = Reread();
    ASSERT_EQ(lines.size(), Tape::LineLimit);
    EXPECT_EQ(lines[0], "line 502");
    EXPECT_EQ(lines[Tape::LineLimit - 3], "line 1499");
    EXPECT_EQ(lines[Tape::LineLimit - 2], TapeSeparator);
    EXPECT_EQ(lines.back(), "2 +");
}

// A file over the size limit that ends in two tape lines.
QByteArray HugeTape()
{
    QByteArray huge(TapeFile::SizeLimit + 100, 'x');
    return huge + "\n7 +\n8 =\n";
}

TEST(TapeFile, WhatCannotBeReadIsLeftOutAndTheFileKeptUntilNewLines)
{
    const QByteArray notUtf8 = "1 +\n\xFF\xFE bad\r\n2 =\r\n= 3";
    const QByteArray huge = HugeTape();
    const QByteArray longest(TapeFile::LineByteLimit, '7');
    const struct {
        const char* name;
        QByteArray bytes;
        Lines kept;
    } rows[] = {
        {"bytes that are not UTF-8, CRLF, no last line end", notUtf8,
         {"1 +", "2 =", "= 3", TapeSeparator}},
        {"a huge file: its last lines", huge, {"7 +", "8 =", TapeSeparator}},
        {"lines longer than the bound, as a line of a million digits",
         "1 +\n" + QByteArray(1'000'000, '9') + "\n2 =\n" + longest + '\n' + longest + "9\n",
         {"1 +", "2 =", longest.toStdString(), TapeSeparator}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TapeFolder folder;
        folder.WriteTape(row.bytes);
        Tape tape;
        TapeFile file(tape);
        file.Load();
        EXPECT_EQ(Lines(tape.Lines().begin(), tape.Lines().end()), row.kept);
        ASSERT_TRUE(Save(file));
        EXPECT_EQ(folder.ReadTape(), row.bytes) << "nothing new, nothing written";
        tape.Note("MC");
        ASSERT_TRUE(Save(file));
        Lines expected = row.kept;
        expected.push_back("MC");
        EXPECT_EQ(Reread(), expected);
    }
}

TEST(TapeFile, AFolderInItsPlaceIsAnEmptyTapeThatCannotBeWritten)
{
    TapeFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.TapePath()));
    Tape tape;
    TapeFile file(tape);
    file.Load();
    EXPECT_TRUE(tape.Lines().empty());
    EXPECT_TRUE(Save(file)) << "nothing to write";
    tape.Note("CE");
    EXPECT_FALSE(Save(file));
    EXPECT_TRUE(tape.Changed()) << "the lines wait for the next save";
    EXPECT_TRUE(QFileInfo(folder.TapePath()).isDir());
}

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
                    ::link(entry.constData(), next.constData());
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

TEST(TapeFile, ClearTapeEmptiesTheFile)
{
    TapeFolder folder;
    folder.WriteTape("1 +\n");
    Tape tape;
    TapeFile file(tape);
    file.Load();
    tape.Clear();
    ASSERT_TRUE(Save(file));
    EXPECT_EQ(folder.ReadTape(), QByteArray());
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
            // Every copy waits here until the test lets them all go at once.
            (void)::read(start[0], &go, 1);
            Tape tape;
            TapeFile file(tape);
            int failed = 0;
            for (int save = 0; save < Saves; ++save) {
                for (int line = 0; line < LinesPerSave; ++line)
                    tape.Step(std::to_string(copy) + "." + std::to_string(save * LinesPerSave + line),
                              "+");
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

// A tape of the full length, larger than a few file system blocks.
void FillTape(Tape& tape)
{
    for (std::size_t i = 0; i < Tape::LineLimit; ++i)
        tape.Step("1234567890123", "M+");
}

TEST(TapeFile, AFailedOrKilledWriteLeavesTheOldFile)
{
    const QByteArray before = "1 +\n2 =\n= 3\n";
    {
        SCOPED_TRACE("a failed rename");
        TapeFolder folder;
        folder.WriteTape(before);
        Tape tape;
        TapeFile file(tape);
        tape.Note("CE");
        InjectedFault fault([](FileStep step) { return step == FileStep::Rename ? EIO : 0; });
        EXPECT_FALSE(Save(file));
        EXPECT_EQ(folder.ReadTape(), before);
    }
    {
        SCOPED_TRACE("a full disk");
        TapeFolder folder;
        const std::optional<int> failures =
            testing::RunOnPrivateTmpfs(folder.StatePath(), 8192, [&] {
                QDir(folder.StatePath()).mkpath("tabulocalc");
                folder.WriteTape(before);
                Tape tape;
                TapeFile file(tape);
                FillTape(tape);
                int found = 0;
                try {
                    file.Save();
                    found |= 1;
                } catch (const Exception&) {
                }
                if (folder.ReadTape() != before)
                    found |= 2;
                return found;
            });
        if (failures)
            EXPECT_EQ(*failures, 0) << "1: saved on a full disk, 2: file changed";
        else
            std::cout << "The kernel made no private tmpfs; the failed rename stands for it.\n";
    }
    {
        SCOPED_TRACE("killed in the middle of the write");
        TapeFolder folder;
        folder.WriteTape(before);
        const std::optional<int> status = testing::RunWithFileSizeLimit(4096, [] {
            Tape tape;
            TapeFile file(tape);
            FillTape(tape);
            Save(file);
        });
        ASSERT_TRUE(status && WIFSIGNALED(*status)) << "the write ran to its end";
        EXPECT_EQ(WTERMSIG(*status), SIGXFSZ);
        EXPECT_EQ(folder.ReadTape(), before);
        EXPECT_EQ(Reread(), (Lines{"1 +", "2 =", "= 3"}));
    }
}

}  // namespace
}  // namespace tabulo
