// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TapeFile.h"

#include "Faults.h"
#include "Tape.h"
#include "TapeText.h"
#include "settings/ProfileStorage.h"

#include "InjectedFileFault.h"
#include "PrivateFileSystem.h"
#include "TapeFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace tabulo {
namespace {

using testing::HugeTape;
using testing::InjectedFault;
using testing::Reread;
using testing::Save;
using testing::TapeFolder;
using testing::TemporaryConfigHome;
using Lines = testing::TapeLines;

// Saves and loads one tape through real files and compares the result byte by byte or line by
// line. A case makes its temporary folder first, so that the paths lie inside it, then a Tape and
// the TapeFile bound to it. Steps go into the Tape, Save carries them to the file, and Reread
// gives the file's lines back. The later cases spoil the input or break the write, and check that
// the old bytes stay until a save succeeds.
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
    // The word struct is needed, since stat names both a type and a function.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file.Path()).constData(), &status), 0);
    // The mask keeps the set-user, set-group and sticky bits too, so the mode must be exactly
    // 0600.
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

TEST(TapeFile, DateLinesAreReadAndWrittenAsLinesAndUndatedFilesReadAsBefore)
{
    // The 59 seconds show that a date line holds minutes only: read back, it gives 14:02:00, which
    // is 59 seconds earlier.
    const QDateTime noon(QDate(2026, 12, 21), QTime(14, 2, 59));
    EXPECT_EQ(TapeDateLine(noon), "2026-12-21 14:02");
    EXPECT_EQ(TapeLineDate("2026-12-21 14:02"), noon.addSecs(-59));
    // The form is strict: a month of one digit, a space at the end or a month 13 makes a line
    // plain text, like the tape's own lines.
    for (const char* other : {"2026-1-21 14:02", "2026-12-21 14:02 ", "2026-13-21 14:02",
                              "12 +", "= 2026", "------------", ""})
        EXPECT_FALSE(TapeLineDate(other).isValid()) << other;

    // A file of the last version without dates, then a dated run of
    // another copy: every line as it was, and this run's after them.
    TapeFolder folder;
    const QByteArray before = "1 +\n= 1\n------------\n2026-12-20 09:15\n2 +\n";
    folder.WriteTape(before);
    Tape tape;
    tape.SetRunHeading([] { return std::string("2026-12-21 14:02"); });
    TapeFile file(tape);
    file.Load();
    // Loading ends the old lines with a separator but adds no heading yet. The heading comes with
    // the first new line, so a run that calculates nothing leaves no date behind.
    EXPECT_EQ(Lines(tape.Lines().begin(), tape.Lines().end()),
              (Lines{"1 +", "= 1", TapeSeparator, "2026-12-20 09:15", "2 +", TapeSeparator}));
    tape.Operand("3", "=");
    ASSERT_TRUE(Save(file));
    EXPECT_EQ(Reread(), (Lines{"1 +", "= 1", TapeSeparator, "2026-12-20 09:15", "2 +",
                               TapeSeparator, "2026-12-21 14:02", "3 ="}));
}

TEST(TapeFile, WhatCannotBeReadIsLeftOutAndTheFileKeptUntilNewLines)
{
    // The space after \xFE ends the escape; a "b" right behind it would be read as one more hex
    // digit.
    const QByteArray notUtf8 = "1 +\n\xFF\xFE bad\r\n2 =\r\n= 3";
    const QByteArray huge = HugeTape();
    // Exactly at the limit, so this line is kept; the same line with a "9" behind it is one byte
    // longer and is left out whole, not cut.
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
        // Loading left some lines out, yet a save without new lines must not write the shorter
        // tape over them.
        EXPECT_EQ(folder.ReadTape(), row.bytes) << "nothing new, nothing written";
        tape.Note("MC");
        ASSERT_TRUE(Save(file));
        // The kept lines already end in a separator, so the new line follows without a second one.
        Lines expected = row.kept;
        expected.push_back("MC");
        EXPECT_EQ(Reread(), expected);
    }
}

TEST(TapeFile, AFolderInItsPlaceIsAnEmptyTapeThatCannotBeWritten)
{
    TapeFolder folder;
    // The folder is made at the very path where the tape file would be.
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

// An empty tape is written here because the clearing itself counts as a change. A tape that is
// empty only because nothing was read or added leaves the file alone.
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

// A tape of the full length, larger than a few file system blocks.
void FillTape(Tape& tape)
{
    // Each line is "1234567890123 M+" and a line end, 17 bytes, so 1000 lines make 17,000 bytes.
    // That must stay above the 8192 and 4096 bytes allowed in the cases below, or their writes
    // would succeed.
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
        // Returning 0 lets a step go on, so only the rename fails, with EIO. The fault lives until
        // the end of this block and does not reach the next cases.
        InjectedFault fault([](FileStep step) { return step == FileStep::Rename ? EIO : 0; });
        EXPECT_FALSE(Save(file));
        EXPECT_EQ(folder.ReadTape(), before);
    }
    {
        SCOPED_TRACE("a full disk");
        TapeFolder folder;
        const std::optional<int> failures =
            testing::RunOnPrivateTmpfs(folder.StatePath(), 8192, [&] {
                // A new tmpfs starts empty and hides what the folder held, so the tape's folder
                // and the old file are made inside it.
                QDir(folder.StatePath()).mkpath("tabulocalc");
                folder.WriteTape(before);
                Tape tape;
                TapeFile file(tape);
                FillTape(tape);
                // The body reports by number: 0 is the good result, and 3 would mean that the save
                // claimed success and the old file changed as well.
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
        // The write that passes 4096 bytes raises SIGXFSZ, whose default action ends the process
        // at once, with no destructor or handler run to tidy up.
        const std::optional<int> status = testing::RunWithFileSizeLimit(4096, [] {
            Tape tape;
            TapeFile file(tape);
            FillTape(tape);
            Save(file);
        });
        ASSERT_TRUE(status && WIFSIGNALED(*status)) << "the write ran to its end";
        EXPECT_EQ(WTERMSIG(*status), SIGXFSZ);
        EXPECT_EQ(folder.ReadTape(), before);
        // Whatever the killed write left in the folder, a new reading gives just the three old
        // lines.
        EXPECT_EQ(Reread(), (Lines{"1 +", "2 =", "= 3"}));
    }
}

}  // namespace
}  // namespace tabulo
