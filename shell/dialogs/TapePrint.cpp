// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapePrint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace tabulo {
namespace {

// The text's size on paper, in points: a printing calculator's roll is
// about this small, and a column of the tape fits a narrow page.
constexpr int TextPoints = 10;

QFont PrintFont(const QPrinter& printer, QFont font, bool bold)
{
    font.setPixelSize(TextPoints * printer.resolution() / 72);
    font.setBold(bold);
    return font;
}

// Tells whether the pages were made.
bool PrintPages(QPrinter& printer, const TapePages& pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    const QFont normal = PrintFont(printer, pages.Font, false);
    const QFont bold = PrintFont(printer, pages.Font, true);
    const QFontMetrics normalMetrics(normal, &printer);
    const QFontMetrics boldMetrics(bold, &printer);
    const int lineHeight = normalMetrics.lineSpacing();
    const auto header = [&] {
        painter.setFont(bold);
        const QRect row(page.left(), page.top(), page.width(), lineHeight);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, pages.Title);
        painter.setFont(normal);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, pages.Date);
        const int rule = page.top() + lineHeight + lineHeight / 4;
        painter.drawLine(page.left(), rule, page.right(), rule);
        return rule + lineHeight / 2;
    };
    int top = header();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (const PaperLine& line : pages.Lines) {
        const QFont& font = line.Result ? bold : normal;
        const QFontMetrics& metrics = line.Result ? boldMetrics : normalMetrics;
        // A long text wraps within its line's own space on the page.
        const int height = std::max(
            lineHeight,
            metrics.boundingRect(QRect(0, 0, page.width(), page.height()), flags, line.Text)
                .height());
        if (top + height > page.bottom()) {
            printer.newPage();
            top = header();
        }
        painter.setFont(font);
        painter.drawText(QRect(page.left(), top, page.width(), height), flags, line.Text);
        top += height;
    }
    return painter.end();
}

QString Destination(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

}  // namespace

std::optional<QString> TapePrint::Print(QWidget& parent, const TapePages& pages) noexcept
{
    // Nothing thrown may leave the module: a fault while printing, such as
    // memory running out, is pages that could not be made.
    QString destination;
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(pages.DocumentName);
        QPrintDialog dialog(&printer, &parent);
        dialog.setObjectName(QStringLiteral("PrintTape"));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        destination = Destination(printer);
        if (PrintPages(printer, pages))
            return std::nullopt;
    } catch (...) {
    }
    return destination;
}

}  // namespace tabulo
