// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <deque>
#include <string>

class QPrinter;
class QWidget;

namespace tabulo {

// Print… of the tape: Qt's print dialog, which offers a PDF file whether or
// not a printer is set up, then the pages (PrintTapePages). Throws
// WriteFailure(the file or the printer) when the pages cannot be made.
void PrintTape(QWidget& parent, const std::deque<std::string>& lines);

// The tape on the printer's pages: a header on each with the program's
// title and the date printed, then the lines in columns (PaperLine) in the
// monospace font, results in bold; a page ends between two lines, never
// inside one.
void PrintTapePages(QPrinter& printer, const std::deque<std::string>& lines,
                    const QDateTime& printed);

}  // namespace tabulo
