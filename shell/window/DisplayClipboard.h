// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QString>

#include <memory>
#include <optional>

namespace tabulo {

class BevelPanel;
class Calculator;
class SelectionReader;

// Copy and paste of the display's number, through the desktop's clipboard
// and the X11 primary selection (where the platform has one). What is copied
// is a number the calculator reads back; a paste enters a number the way MR
// enters the memory's value. Whatever is refused beeps (if beeps are on).
class DisplayClipboard {
public:
    DisplayClipboard(Calculator& calculator, const BevelPanel& display);
    ~DisplayClipboard();

    // The display's number to the clipboard and the selection; an error
    // text on the display copies nothing.
    void Copy();
    // The number from the clipboard (or the selection) into the entry. On
    // X11 the text of another program arrives later, through the event
    // loop, or not at all after PasteDeadlineMs; a paste asked for while one
    // is under way is refused.
    void Paste(QClipboard::Mode mode);

    // What a paste hands to the calculator: the text without the white space
    // around it, and in a decimal-comma locale a lone comma (with no point)
    // as the point. Group separators stay, and the reading rule refuses them.
    static QString PastedText(const QString& text, bool decimalComma);

    // A longer text is refused unread. Every number the calculator can show
    // fits in 26 characters ("-1.2345678901234567890E-999"); this leaves
    // room for white space around it and for constants copied with a
    // hundred digits, and keeps a pasted book from being read as a number.
    static constexpr int MaxPastedLength = 256;
    // How long a paste waits for another program's answer.
    static constexpr int PasteDeadlineMs = 1000;

private:
    void Enter(const std::optional<QString>& text);

    Calculator& m_calculator;
    const BevelPanel& m_display;
    bool m_decimalComma;
    // The X11 reading, opened at the first paste of another program's text.
    std::unique_ptr<SelectionReader> m_reader;
};

}  // namespace tabulo
