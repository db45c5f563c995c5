// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Extended.h"

namespace tabulo {

enum class NumberForm { General, Fixed };

// The conversion of values to text: the 18-digit decimal expansion, then the
// string rounding at `precision` significant digits (fixed form: at `decimals`
// places as well). Never fails.
std::string FormatNumber(Extended value, NumberForm form, int precision, int decimals);

// The three conversions the calculator uses.
std::string PlainText(Extended value);        // general, 15 digits
std::string SmallNumberText(Extended value);  // fixed, 18 digits, 16 decimals
std::string LargeNumberText(Extended value);  // general, 9 digits

// Magnitudes strictly below this (and not zero) take the fixed form: the
// extended value nearest to 0.0001, just above it.
constexpr Extended SmallNumberLimit = 1e-4L;
// Magnitudes strictly above this take the exponent form.
constexpr Extended LargeNumberLimit = 9999999999999.0L;
// The largest extended value not above 10^999 (the one nearest to 10^999 lies
// above it): beyond it a value is too big to show or to store in memory.
constexpr Extended DisplayLimit = 0xc.2d7c194b0fe2337p+3315L;

// The reading rule. Throws EConvertError with the whole text on rejection;
// never raises an arithmetic fault.
Extended ReadNumber(const std::string& text);

}  // namespace tabulo
