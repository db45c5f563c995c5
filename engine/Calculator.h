// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Action.h"
#include "CalculatorState.h"
#include "CalculatorWindow.h"
#include "TapeRecorder.h"

namespace tabulo {

// The calculation engine: the one calculator state and every operation the
// keys reach. Faults (see Faults.h) pass straight out of every operation; the
// state is then left as far as the operation had gone.
class Calculator {
public:
    // Starts with the start values, or with a given state, and no window
    // (window calls do nothing until a WindowAttachment gives it one).
    Calculator();
    explicit Calculator(const CalculatorState& start);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // The tape that each step is written on from now on; nullptr for none.
    // It must outlive the calculator or be taken away first.
    void SetTape(TapeRecorder* tape);

    // Read-only: every change goes through an operation below.
    const CalculatorState& State() const { return m_state; }

    // The one road in for the keys: mouse, keyboard, key driver and tests
    // alike. A window action (ActionKind::Window) is the window's to carry out.
    // A fault is written on the tape before it passes on.
    void Perform(Action action);

    // What reaches the engine without being a key.
    // The settings file's memory text at start: shows the memory indicator;
    // throws on an unreadable text and then changes nothing.
    void LoadMemory(const std::string& text);
    // A number text entered whole, as a paste brings it: when the reading
    // rule takes all of it, the number becomes the entry as MR enters the
    // memory's value; any other text changes nothing and beeps.
    void EnterNumber(const std::string& text);
    // The Audible Warning option; switching the beeps on beeps.
    void SetAudibleWarning(bool on);
    // The layout the window shows, kept here as the window's option sets it.
    void SetExtendedView(bool on) { m_state.ExtendedView = on; }
    // The warning beep (when beeps are on) for what the window refuses.
    void WarningBeep();
    // The entry on the display: the window's first showing, before any
    // activation has cleared.
    void ShowEntry() { ShowText(m_state.EntryText); }

private:
    friend class WindowAttachment;

    void PerformStep(Action action);
    // An error text on the display, and on the tape.
    void ShowError(const char* text);
    // ShowValue in its two halves: the text of Value into EntryText, then
    // that text on the display unless Value is too big to show.
    void SetEntryFromValue();
    bool ShowEntryValue();

    // The keys, by the engine's own names: Perform calls them.
    // Digit and period keys, clear entry and clear (also the activation).
    void EnterChar(const std::string& ch);
    void ClearEntryButtonClick();
    void ClearButtonClick();
    // Every operator and function key: "+-*/=" and the codes of "dcs%qinotxyzel",
    // with the name its row gives it on the tape.
    void Operate(char code, const char* tapeName);
    void nthPowerButtonClick();  // NOLINT: the key's own name
    void nthRootButtonClick();   // NOLINT
    void PiButtonClick();
    void DegRadButtonClick();
    void MemplusClick();
    void MemminusClick();
    void MemclearClick();
    void MemrecallClick();
    // The indicator's double click: the operator echo on or off.
    void MempanelDblClick();
    // The beeps on or off (SwitchWarning).
    void BeeperClick();

    // Helpers shared by the keys.
    void ResetCalculation();
    void ShowText(const std::string& text);
    // Shows Value; false when it is too big to show, and the calculation
    // was reset instead.
    bool ShowValue();
    // The memory indicator: "M" when the register is not zero, else empty.
    void ShowMemoryIndicator();
    void ApplyPowerRoot();

    // Returns false when a guard showed its error text instead of a result.
    bool ApplyFunction(char code);
    // The value of a trigonometric function key at the working value.
    Extended Trigonometric(char code) const;
    void FunctionError(const char* message);
    void StartPowerRoot(char kind);
    // Adds (sign +1) or subtracts (sign -1) the entry to the register.
    void UpdateMemory(int sign);
    // The entry that MR and a paste give: a value that looks typed.
    // `tapeName` names the key on the tape.
    void RecallValue(Extended value, const char* tapeName);

    CalculatorState m_state;
    CalculatorWindow* m_window;
    TapeRecorder* m_tape;
};

// A window attached to a calculator for exactly the attachment's lifetime;
// at its end the window attached before it, if any, is attached again.
class WindowAttachment {
public:
    WindowAttachment(Calculator& calculator, CalculatorWindow& window);
    ~WindowAttachment();
    WindowAttachment(const WindowAttachment&) = delete;
    WindowAttachment& operator=(const WindowAttachment&) = delete;

private:
    Calculator& m_calculator;
    CalculatorWindow& m_window;
    CalculatorWindow* m_previous;
};

}  // namespace tabulo
