// SPDX-License-Identifier: GPL-3.0-or-later
// Print… of the tape, through the print module the build made: the pages of
// a long tape printed to a PDF file and read back with pdftotext, the print
// dialog in the real program, and Print… when the module cannot be opened.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CalculFixture.h"
#include "QtPrinting.h"
#include "Tape.h"
#include "base/PrintingUnavailable.h"
#include "dialogs/PrintModule.h"
#include "dialogs/TapePaper.h"
#include "dialogs/TapePrinting.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {
namespace {

// Answers the print dialog, when it comes, as a user would: the PDF file,
// which the dialog offers with or without a printer, then its name. Tells
// through `asked` whether it came.
void PrintToPdfWhenAsked(const QString& pdf, bool& asked)
{
    QTimer::singleShot(0, [&asked, pdf] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog && dialog->inherits("QPrintDialog")) << "no print dialog";
        EXPECT_EQ(dialog->objectName(), "PrintTape");
        asked = true;
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* fileName = dialog->findChild<QLineEdit*>("filename");
        ASSERT_TRUE(printers && fileName);
        const int toPdf = printers->findText("PDF", Qt::MatchContains);
        ASSERT_GE(toPdf, 0) << printers->currentText().toStdString();
        printers->setCurrentIndex(toPdf);
        fileName->setText(pdf);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The PDF's text, its pages split at the form feeds pdftotext writes, and
// each page's lines with their columns kept.
std::vector<QStringList> PdfPages(const QString& pdf)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(reader.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    std::vector<QStringList> pages;
    for (const QString& page : QString::fromUtf8(reader.readAllStandardOutput()).split('\f')) {
        QStringList lines = page.split('\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            pages.push_back(lines);
    }
    return pages;
}

TEST(TapePrint, PagesWithTheirHeaderTheLinesInOrderAndTheFiguresInColumns)
{
    Tape tape;
    tape.PutInFront({"2026-12-21 14:02"});
    std::vector<QString> expected;
    // Enough lines for three pages, of numbers of every length.
    for (int i = 0; i < 40; ++i) {
        const std::string number = std::to_string(7 * i * i * i + 3);
        tape.Operand(number, "+");
        tape.Operand("1.5", "=");
        tape.Result(number + ".5");
        tape.EndCalculation();
        expected.insert(expected.end(), {QString::fromStdString(number) + " +", "1.5 =",
                                         "= " + QString::fromStdString(number) + ".5"});
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath("tape.pdf");
    const QDateTime printed(QDate(2026, 12, 21), QTime(15, 30));
    PrintModule module(QStringLiteral(TABULO_PRINT_MODULE));
    QWidget parent;
    bool asked = false;
    PrintToPdfWhenAsked(pdf, asked);
    module.Print(parent, PrintedPages(tape.Lines(), printed));
    ASSERT_TRUE(asked);

    const std::vector<QStringList> pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2u);
    std::vector<QString> read;
    std::optional<int> operatorColumn;
    for (const QStringList& page : pages) {
        EXPECT_TRUE(page.front().contains("Tabulo Calculator")) << page.front().toStdString();
        EXPECT_TRUE(page.front().contains(QLocale().toString(printed, QLocale::ShortFormat)))
            << page.front().toStdString();
        for (const QString& line : page.mid(1)) {
            const QString words = line.simplified();
            if (words.isEmpty() || words.startsWith(QChar(0x2500)) || words.contains(':'))
                continue;
            read.push_back(words);
            // Every operation in one column, so the units just left of it.
            if (!words.startsWith('=')) {
                const int column = static_cast<int>(line.lastIndexOf(' ') + 1);
                EXPECT_EQ(column, operatorColumn.value_or(column)) << line.toStdString();
                operatorColumn = column;
            }
        }
    }
    EXPECT_EQ(read, expected) << "every line whole, in the order of the tape";
}

using TapePrintTest = CalculFixture;

TEST_F(TapePrintTest, CtrlPInTheTapeOpensThePrintDialogAndPrintsToPdf)
{
    Type("12+7=");
    TapeWindow* tape = ActiveTape();
    ASSERT_NE(tape, nullptr);
    AllowModal(true);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("tape.pdf");
    bool asked = false;
    PrintToPdfWhenAsked(pdf, asked);
    QTest::keyClick(tape->Text(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    const std::vector<QStringList> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    QStringList lines;
    for (const QString& line : pages.front().mid(1))
        lines << line.simplified();
    EXPECT_EQ(lines.mid(1), QStringList({"12 +", "7 =", "= 19"})) << "after the run's date";
    EXPECT_TRUE(m_box.Texts().empty());
}

// A module that cannot be opened, or that is not looked for where it is:
// Print… says printing is unavailable and opens nothing.
TEST(PrintModule, OneThatCannotBeOpenedIsUnavailable)
{
    QTemporaryDir folder;
    const QString module = QStringLiteral(TABULO_PRINT_MODULE);
    const QString garbage = folder.filePath("garbage.so");
    const QString cut = folder.filePath("cut.so");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'Z'));
        QFile whole(module);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        // Its headers whole, the code they point to gone.
        QFile start(cut);
        ASSERT_TRUE(start.open(QIODevice::WriteOnly));
        start.write(whole.read(4096));
    }
    // A good module under a relative name in the working folder: Qt would
    // find it by a search, which the program never makes.
    ASSERT_TRUE(QFile::copy(module, folder.filePath("tape-print.so")));
    const QString workingFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const struct {
        const char* Name;
        QString Path;
    } cases[] = {
        {"missing", folder.filePath("none.so")},
        {"garbage", garbage},
        {"cut short", cut},
        {"a library but no Qt module", QStringLiteral("/bin/sh")},
        {"relative", QStringLiteral("tape-print.so")},
        {"none given", QString()},
    };
    QWidget parent;
    const TapePages pages = PrintedPages({"12 +", "7 =", "19 *"}, QDateTime::currentDateTime());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PrintModule unavailable(c.Path);
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened = true;
                dialog->close();
            }
        });
        EXPECT_THROW(unavailable.Print(parent, pages), PrintingUnavailable);
        QCoreApplication::processEvents();
        EXPECT_FALSE(opened);
    }
    QDir::setCurrent(workingFolder);
}

// In the program: the error box, then the calculator goes on.
using PrintUnavailableTest = ProgramFixture;

TEST_F(PrintUnavailableTest, PrintShowsThatPrintingIsUnavailable)
{
    QTemporaryDir folder;
    const QString garbage = folder.filePath("tape-print.so");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x7f" "ELF not really");
    }
    TheProgram().PrintModulePath = garbage;
    Start();
    Type("12+7=");
    TapeWindow* tape = ActiveTape();
    ASSERT_NE(tape, nullptr);
    QTest::keyClick(tape->Text(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(m_box.Texts(), std::vector<QString>({"Printing is unavailable."}));
    Type("*2=");
    EXPECT_EQ(Display(), "38");
}

}  // namespace
}  // namespace tabulo
