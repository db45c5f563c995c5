// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapePrint.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "base/ApplicationNames.h"
#include "base/ProgramFont.h"
#include "dialogs/TapePaper.h"
#include "settings/WriteFailure.h"

#include <algorithm>

namespace tabulo {
namespace {

// The text's size on paper, in points: a printing calculator's roll is
// about this small, and a column of the tape fits a narrow page.
constexpr int TextPoints = 10;

QFont PrintFont(const QPrinter& printer, bool bold)
{
    return ProgramMonospaceFont(TextPoints * printer.resolution() / 72, bold);
}

}  // namespace

void PrintTape(QWidget& parent, const std::deque<std::string>& lines)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("tabulo::TapeWindow", "Tape"));
    QPrintDialog dialog(&printer, &parent);
    dialog.setObjectName(QStringLiteral("PrintTape"));
    if (dialog.exec() == QDialog::Accepted)
        PrintTapePages(printer, lines, QDateTime::currentDateTime());
}

void PrintTapePages(QPrinter& printer, const std::deque<std::string>& lines,
                    const QDateTime& printed)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw WriteFailure(printer.outputFileName().isEmpty() ? printer.printerName()
                                                              : printer.outputFileName());
    const QRect page = painter.viewport();
    const QString title = QLatin1String(ApplicationTitle);
    const QString date = QLocale().toString(printed, QLocale::ShortFormat);
    const QFont normal = PrintFont(printer, false);
    const QFont bold = PrintFont(printer, true);
    const int lineHeight = QFontMetrics(normal, &printer).lineSpacing();
    const auto header = [&] {
        painter.setFont(bold);
        const QRect row(page.left(), page.top(), page.width(), lineHeight);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(normal);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, date);
        const int rule = page.top() + lineHeight + lineHeight / 4;
        painter.drawLine(page.left(), rule, page.right(), rule);
        return rule + lineHeight / 2;
    };
    int top = header();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (const std::string& line : lines) {
        const PaperLine shown = ShownLine(line);
        const QFont& font = shown.Result ? bold : normal;
        // A long text wraps within its line's own space on the page.
        const int height = std::max(
            lineHeight, QFontMetrics(font, &printer)
                            .boundingRect(QRect(0, 0, page.width(), page.height()), flags,
                                          shown.Text)
                            .height());
        if (top + height > page.bottom()) {
            printer.newPage();
            top = header();
        }
        painter.setFont(font);
        painter.drawText(QRect(page.left(), top, page.width(), height), flags, shown.Text);
        top += height;
    }
    if (!painter.end())
        throw WriteFailure(printer.outputFileName());
}

}  // namespace tabulo
