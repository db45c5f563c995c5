// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabulo {

// The texts of the tape's lines: plain UTF-8, each with at most one number
// and one operator or function name, so that a copied tape reads well and
// goes into a spreadsheet as it is.

// The line that ends a calculation.
extern const char* const TapeSeparator;

// A number of the engine (code page 1252) as the display shows it and Copy
// gives it: its first 14 characters, without the padding around them.
std::string TapeNumber(const std::string& text);
// The number, then what was done with it: "12 +", "9 √", "5 M+"; the
// number alone without a name.
std::string StepLine(const std::string& number, const char* name);
// A result, marked so that it stands out: "= 19".
std::string ResultLine(const std::string& number);
// An error text as the display or the box shows it, without the padding.
std::string MessageLine(const std::string& text);

// What a line of the tape is, read back from its text, so that a window or
// a page can set its number and its name in columns of their own.
enum class TapeLineKind {
    Step,       // a number, and what was done with it if anything
    Result,     // the value "=" or a function gave
    Note,       // a key's name without a number: CE, MC, DEG
    Separator,  // the end of a calculation
    Other,      // an error text, or a line this program did not write
};

struct TapeLineParts {
    TapeLineKind Kind = TapeLineKind::Other;
    std::string Number;  // Step and Result only
    std::string Name;    // Step and Note; empty for a number alone
};

TapeLineParts SplitTapeLine(const std::string& line);

}  // namespace tabulo
