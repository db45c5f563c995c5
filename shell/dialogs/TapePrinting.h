// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QtPlugin>

#include <optional>
#include <vector>

#include "dialogs/TapePaper.h"

class QWidget;

namespace tabulo {

// The tape as its pages show it, made by the program (PrintedPages): the
// print module needs nothing of the program's own code, only Qt's.
struct TapePages {
    QString DocumentName;  // the print queue's name of the job
    QString Title;         // each page's header: the title on the left,
    QString Date;          // the date printed on the right
    QFont Font;            // the monospace face; the module sets its size
    std::vector<PaperLine> Lines;  // a result in bold
};

// Print… of the tape, in a module of its own that the program opens at the
// first Print…: a start loads no print support. No fault leaves it.
class TapePrinting {
public:
    virtual ~TapePrinting() = default;
    // Qt's print dialog over `parent`, which offers a PDF file whether or not
    // a printer is set up, then the pages: a header on each, then the lines
    // in the font, a page ending between two lines, never inside one. Gives
    // the name of the file or the printer the pages could not be made on;
    // none once printed, or when the dialog was cancelled.
    virtual std::optional<QString> Print(QWidget& parent, const TapePages& pages) noexcept = 0;
};

}  // namespace tabulo

// Versioned: a module of another build is refused at its loading.
#define TABULO_TAPE_PRINTING_IID "io.github.tabulo.Calculator.TapePrinting/1"
Q_DECLARE_INTERFACE(tabulo::TapePrinting, TABULO_TAPE_PRINTING_IID)
