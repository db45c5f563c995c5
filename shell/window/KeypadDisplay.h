// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <functional>

#include "Calculator.h"
#include "CalculatorWindow.h"

namespace tabulo {

class Keypad;

// Shows what the calculator reports on the keypad's panels and keys, for as
// long as it lives.
class KeypadDisplay : public CalculatorWindow {
    Q_DECLARE_TR_FUNCTIONS(tabulo::KeypadDisplay)

public:
    // `beeped` runs after each warning beep.
    KeypadDisplay(Calculator& calculator, Keypad& keypad, std::function<void()> beeped);

    void SetDisplayCaption(const std::string& text) override;
    void SetIndicatorCaption(const std::string& text) override;
    void FocusEqualsButton() override;
    void Beep() override;
    void SetDegRadCaption(const std::string& text) override;

private:
    // The caption's capitals say the mode; a screen reader says it in words.
    void DescribeDegRad();

    const Calculator& m_calculator;
    Keypad& m_keypad;
    std::function<void()> m_beeped;
    WindowAttachment m_attachment;
};

}  // namespace tabulo
