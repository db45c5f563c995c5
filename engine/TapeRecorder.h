// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabulo {

// What the engine writes down of each step as it takes it: the calculator's
// tape. Numbers come as the engine holds them (EntryText, code page 1252);
// names are the tape names of the action list (UTF-8).
class TapeRecorder {
public:
    virtual ~TapeRecorder() = default;

    // A number taken by an operator or "="; the next operator key may still
    // replace the operator.
    virtual void Operand(const std::string& number, const char* name) = 0;
    // The operator of the last Operand line, replaced by another.
    virtual void ReplaceOperator(const char* name) = 0;
    // A number and what was done with it: a function, a power or root key,
    // a memory key, a paste.
    virtual void Step(const std::string& number, const char* name) = 0;
    // A key that takes no number: CE, MC, the angle mode.
    virtual void Note(const char* name) = 0;
    // The value that "=" or a function gave.
    virtual void Result(const std::string& number) = 0;
    // An error text shown on the display, or the error box's text (code
    // page 1252).
    virtual void Message(const std::string& text) = 0;
    // The calculation was cleared (C, the activation).
    virtual void EndCalculation() = 0;
};

}  // namespace tabulo
