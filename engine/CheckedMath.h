// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "Extended.h"

// Extended arithmetic that raises the calculator's faults by testing each
// result, never through processor traps or status flags. Operands are always
// finite: every number comes from the reading rule, which refuses infinities.
namespace tabulo::checked {

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
// 0/0 is an invalid operation, any other x/0 a division by zero.
Extended Div(Extended a, Extended b);
// Invalid for a negative operand.
Extended Sqrt(Extended x);
// Overflows above about 11356.52.
Extended Exp(Extended x);
// Only called with positive operands.
Extended Ln(Extended x);
Extended ArcTan(Extended x);
// Both give 0 for magnitudes from 2^63 up.
Extended Sin(Extended x);
Extended Cos(Extended x);
// Rounded to nearest, ties to even; invalid outside the signed 64-bit range.
std::int64_t Round64(Extended x);

}  // namespace tabulo::checked
