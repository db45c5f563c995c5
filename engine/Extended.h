// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

namespace tabulo {

// Every number of the calculator is the x87 80-bit extended format.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have the 15-bit exponent of the 80-bit format");

// The extended value nearest to pi, and twice it (doubling is exact).
constexpr Extended Pi = 3.14159265358979323846264338327950288L;
constexpr Extended TwoPi = 2 * Pi;
// The extended value nearest to 180 pi, used by the arc cosine at 0.
constexpr Extended Pi180 = 565.486677646162782923275745713410016L;

}  // namespace tabulo
