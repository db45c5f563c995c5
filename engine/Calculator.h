#pragma once

#include <string>

#include "CalculatorState.h"
#include "CalculatorWindow.h"

namespace tabulo {

// The calculation engine: the one calculator state and every operation the
// keys reach. Faults (see Faults.h) pass straight out of every operation; the
// state is then left as far as the operation had gone.
class Calculator {
public:
    // Starts with the start values and no window (window calls do nothing).
    Calculator();

    // The window that shows the display, indicator and degree/radian caption.
    void AttachWindow(CalculatorWindow* window);

    CalculatorState& State() { return m_state; }
    const CalculatorState& State() const { return m_state; }

    // Helpers shared by all keys.
    void ResetCalculation();
    void WarningBeep();
    void ShowText(const std::string& text);
    void ShowValue();

    // Digit and period keys, clear entry and clear (also the activation).
    void EnterChar(const std::string& ch);
    void ClearEntryButtonClick();
    void ClearButtonClick();

    // Every operator and function key: "+-*/=" and the codes of "dcs%qinotxyzel".
    void Operate(char code);
    void nthPowerButtonClick();  // NOLINT: the key's own name
    void nthRootButtonClick();   // NOLINT
    void ApplyPowerRoot();

    void PiButtonClick();
    void DegRadButtonClick();

    void MemplusClick();
    void MemminusClick();
    void MemclearClick();
    void MemrecallClick();

    // The memory indicator: "M" when the register is not zero, else empty.
    void ShowMemoryIndicator();

private:
    // Returns false when a guard showed its error text instead of a result.
    bool ApplyFunction(char code);
    void FunctionError(const char* message);
    void StartPowerRoot(char kind);
    // Adds (sign +1) or subtracts (sign -1) the entry to the register.
    void UpdateMemory(int sign);

    CalculatorState m_state;
    CalculatorWindow* m_window;
};

// The program's one calculator, created with its start values on first use.
Calculator& TheCalculator();

}  // namespace tabulo
