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

}  // namespace tabulo
