// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tabulo {

// The whole part of m * 2^q * 10^p and its rounding to nearest, ties to even,
// computed exactly, for any significand m and the binary and decimal
// exponents of an extended value scaled to about 18 digits. False when the
// whole part has more than 18 digits.
bool ScaleDecimal(std::uint64_t m, int q, int p, std::uint64_t& whole, std::uint64_t& nearest);

}  // namespace tabulo
