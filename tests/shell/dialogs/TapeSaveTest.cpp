// SPDX-License-Identifier: GPL-3.0-or-later
// Save As… of the tape in the real program: the file dialog answered as a
// user would, the text and CSV files it writes, the question before an
// existing file is replaced, the folder kept for the next time, and a full
// disk.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CalculFixture.h"
#include "PrivateFileSystem.h"
#include "QtPrinting.h"
#include "TapeFolder.h"
#include "base/ErrorReport.h"
#include "dialogs/TapeExport.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapePaper.h"
#include "dialogs/TapeWindow.h"
#include "settings/WriteFailure.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

using TapeSaveTest = CalculFixture;
using testing::FileBytes;

// The order matches the dialog's name filters as AnswerFileDialog picks them: Text the first, Csv
// the second.
enum class Format { Text, Csv };

// What the next file dialog showed, once answered.
struct Answered {
    QString Folder;               // where it opened
    bool AskedToReplace = false;  // its question before an existing file
};

// Answers the next file dialog with `path` in `format`, and its question
// about an existing file with Yes.
void AnswerFileDialog(const QString& path, Format format, Answered& answered)
{
    // The dialog runs its own event loop inside the call that opens it, so the answer is queued
    // first and runs in that loop. `path` and `format` are copied because this function has
    // returned by then; `answered` is a reference and must outlive the dialog.
    QTimer::singleShot(0, [=, &answered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        // Read before selectFile, which can take the dialog to the folder of `path`.
        answered.Folder = dialog->directory().absolutePath();
        dialog->selectNameFilter(dialog->nameFilters().at(format == Format::Csv ? 1 : 0));
        dialog->selectFile(path);
        // Queued before the accept, because the question is modal too and accept waits for its
        // answer. When no question comes, the cast finds no message box and AskedToReplace stays
        // false.
        QTimer::singleShot(0, [&answered] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answered.AskedToReplace = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        // Called by name because QFileDialog's accept is protected.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST_F(TapeSaveTest, TheTapeAsShownAndAsCsvTheFolderKeptAndAnExistingFileReplacedWhenAsked)
{
    Type("12+7=");
    TapeWindow* tape = ActiveTape();
    ASSERT_NE(tape, nullptr);
    AllowModal(true);
    QTemporaryDir folder;
    const QString text = folder.filePath("tape.txt");
    const QString csv = folder.filePath("tape.csv");

    Answered first;
    AnswerFileDialog(text, Format::Text, first);
    QTest::keyClick(tape->Text(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(first.Folder, QDir::homePath()) << "the home folder the first time";
    EXPECT_EQ(FileBytes(text), (tape->Text()->toPlainText() + '\n').toUtf8());
    EXPECT_TRUE(FileBytes(text).contains("             12 +\n")) << "aligned as shown";

    Answered second;
    AnswerFileDialog(csv, Format::Csv, second);
    tape->SaveAsClick();
    EXPECT_EQ(second.Folder, folder.path()) << "the last folder";
    EXPECT_FALSE(second.AskedToReplace);
    // The run's date line comes first on the tape, and its rows repeat it. The result line "= 19"
    // is turned round to number 19, operation "=".
    const QByteArray date = QByteArray::fromStdString(TheProgram().Tape.Lines().front());
    EXPECT_EQ(FileBytes(csv), "Date and time,Number,Operation\r\n" + date + ",12,+\r\n" + date +
                                  ",7,=\r\n" + date + ",19,=\r\n");

    Answered again;
    // Cut to 3 bytes, so the comparison below holds only if the file was really written again.
    QFile::resize(text, 3);
    AnswerFileDialog(text, Format::Text, again);
    tape->SaveAsClick();
    EXPECT_TRUE(again.AskedToReplace);
    EXPECT_EQ(FileBytes(text), (tape->Text()->toPlainText() + '\n').toUtf8());
    EXPECT_TRUE(m_box.Texts().empty());

    // The close writes the folder to the state file, so that file is read only after it.
    Window().close();
    EXPECT_TRUE(FileBytes(StateFolder() + "/tabulocalc/tape-window.ini")
                    .contains("SaveFolder=" + folder.path().toUtf8()));
}

TEST(TapeSave, CsvRowsCarryTheirRunsDateAndQuoteAsRfc4180Asks)
{
    // "1 +" stands before any date, so its date field is empty. The rules give no row, and a line
    // without a number, such as "CE", goes whole into the operation column. The quotes in the
    // "Say" line are doubled and the field is quoted.
    const std::deque<std::string> lines = {
        "1 +", "------------", "2026-12-21 14:02", "12 \u00F7", "CE", "Say \"a, b\"", "= 12",
        "------------", "2026-12-22 08:00", "1.21932631E25 x\u00B2"};
    EXPECT_EQ(TapeCsv(lines), "Date and time,Number,Operation\r\n"
                              ",1,+\r\n"
                              "2026-12-21 14:02,12,\u00F7\r\n"
                              "2026-12-21 14:02,,CE\r\n"
                              "2026-12-21 14:02,,\"Say \"\"a, b\"\"\"\r\n"
                              "2026-12-21 14:02,12,=\r\n"
                              "2026-12-22 08:00,1.21932631E25,x\u00B2\r\n");
}

TEST(TapeSave, AFullDiskLeavesTheFileAsItWasAndTheBoxNamesIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("tape.txt");
    // The private file system holds 8192 bytes, so the 64 KiB write below cannot fit.
    const std::optional<int> failures =
        testing::RunOnPrivateTmpfs(folder.path(), 8192, [&] {
            // Each check sets its own bit, so one number tells them all: 6 means the file changed
            // (2) and no box named it (4).
            int found = 0;
            QFile old(path);
            if (!old.open(QIODevice::WriteOnly) || old.write("old\n") != 4)
                return 8;
            // Closing flushes the four bytes, so the old text is on the disk before the failing
            // write.
            old.close();
            RecordingErrorBox box;
            InstallErrorBox(&box);
            if (Guard([&] { WriteWholeFile(path, QByteArray(64 * 1024, 'x')); }))
                found |= 1;
            if (FileBytes(path) != "old\n")
                found |= 2;
            if (box.Texts().size() != 1 || !box.Texts().front().contains(path))
                found |= 4;
            // Hidden files are counted too, so a temporary file with a leading dot would be found.
            if (QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() != 1)
                found |= 16;
            // The box is a local of this lambda and must not stay installed after it ends.
            InstallErrorBox(nullptr);
            return found;
        });
    ASSERT_TRUE(failures) << "the kernel made no private tmpfs";
    EXPECT_EQ(*failures, 0)
        << "1: written, 2: file changed, 4: no box naming it, 8: no old file, 16: a file left";
}

}  // namespace
}  // namespace tabulo
