// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "CalculatorWindow.h"
#include "DisplayTexts.h"

namespace tabulo {

// A window without a screen: keeps what the engine last showed and counts
// the beeps, so that key sequences can be checked as text.
class RecordingWindow : public CalculatorWindow {
public:
    void SetDisplayCaption(const std::string& text) override { m_display = text; }
    void SetIndicatorCaption(const std::string& text) override { m_indicator = text; }
    void FocusEqualsButton() override { ++m_focusMoves; }
    void Beep() override { ++m_beeps; }
    void SetDegRadCaption(const std::string& text) override { m_degRadCaption = text; }

    const std::string& Display() const { return m_display; }
    const std::string& Indicator() const { return m_indicator; }
    const std::string& DegRadCaption() const { return m_degRadCaption; }
    int Beeps() const { return m_beeps; }
    int FocusMoves() const { return m_focusMoves; }

private:
    // What the window's layout shows before the first activation.
    std::string m_display = FirstDisplayText;
    std::string m_indicator;
    std::string m_degRadCaption = DegreesCaption;
    int m_beeps = 0;
    int m_focusMoves = 0;
};

}  // namespace tabulo
