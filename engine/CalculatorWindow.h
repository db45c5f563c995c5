// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabulo {

// What the engine needs of the main window, and nothing more. Texts are in
// the Windows-1252 code page ("\xF7" is the division sign).
class CalculatorWindow {
public:
    virtual ~CalculatorWindow() = default;

    virtual void SetDisplayCaption(const std::string& text) = 0;    // ResultPanel
    virtual void SetIndicatorCaption(const std::string& text) = 0;  // Mempanel
    virtual void FocusEqualsButton() = 0;
    virtual void Beep() = 0;  // the desktop's short alert; must not block
    virtual void SetDegRadCaption(const std::string& text) = 0;     // DegRadButton
};

}  // namespace tabulo
