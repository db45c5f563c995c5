// SPDX-License-Identifier: GPL-3.0-or-later
// Print… of the tape: the pages of a long tape printed to a PDF file and
// read back with pdftotext, and the print dialog in the real program.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CalculFixture.h"
#include "QtPrinting.h"
#include "Tape.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapePrint.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {
namespace {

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
    // Enough lines for three A4 pages, of numbers of every length.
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QDateTime printed(QDate(2026, 12, 21), QTime(15, 30));
    PrintTapePages(printer, tape.Lines(), printed);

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
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no print dialog";
        asked = true;
        // As a user would: the PDF file, which the dialog offers with or
        // without a printer, then its name.
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* fileName = dialog->findChild<QLineEdit*>("filename");
        ASSERT_TRUE(printers && fileName);
        const int toPdf = printers->findText("PDF", Qt::MatchContains);
        ASSERT_GE(toPdf, 0) << printers->currentText().toStdString();
        printers->setCurrentIndex(toPdf);
        fileName->setText(pdf);
        QMetaObject::invokeMethod(dialog, "accept");
    });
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

}  // namespace
}  // namespace tabulo
