// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QString>

namespace tabulo {

class BevelPanel;
class Calculator;

// Copy and paste of the display's number, through the desktop's clipboard
// and the X11 primary selection (where the platform has one). What is copied
// is a number the calculator reads back; a paste enters a number the way MR
// enters the memory's value. Whatever is refused beeps (if beeps are on).
class DisplayClipboard {
public:
    DisplayClipboard(Calculator& calculator, const BevelPanel& display);

    // The display's number to the clipboard and the selection; an error
    // text on the display copies nothing.
    void Copy();
    // The number from the clipboard (or the selection) into the entry.
    void Paste(QClipboard::Mode mode);

    // What a paste hands to the calculator: the text without the white space
    // around it, and in a decimal-comma locale a lone comma (with no point)
    // as the point. Group separators stay, and the reading rule refuses them.
    static QString PastedText(const QString& text, bool decimalComma);

private:
    Calculator& m_calculator;
    const BevelPanel& m_display;
    bool m_decimalComma;
};

}  // namespace tabulo
