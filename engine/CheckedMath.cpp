// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedMath.h"

#include <cmath>

#include "Faults.h"

namespace tabulo::checked {
namespace {

// An infinite result of finite operands is an overflow, a NaN an invalid
// operation.
Extended Checked(Extended result)
{
    // Results that underflow to zero pass as ordinary values.
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

constexpr Extended TwoTo63 = 9223372036854775808.0L;

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b); }

Extended Div(Extended a, Extended b)
{
    // Tested before dividing, because the infinity from x/0 would otherwise be reported by Checked
    // as an overflow.
    if (b == 0) {
        if (a == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b);
}

Extended Sqrt(Extended x)
{
    if (x < 0)
        throw EInvalidOp();
    return std::sqrt(x);
}

Extended Exp(Extended x) { return Checked(std::exp(x)); }
Extended Ln(Extended x) { return Checked(std::log(x)); }
Extended ArcTan(Extended x) { return std::atan(x); }

Extended Sin(Extended x)
{
    return std::fabs(x) >= TwoTo63 ? 0 : std::sin(x);
}

Extended Cos(Extended x)
{
    return std::fabs(x) >= TwoTo63 ? 0 : std::cos(x);
}

std::int64_t Round64(Extended x)
{
    // Ties go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const Extended rounded = std::nearbyint(x);
    // The lower bound is included and the upper one is not, since -2^63 fits the result type and
    // 2^63 does not. Written as a negation, the test refuses a NaN too.
    if (!(rounded >= -TwoTo63 && rounded < TwoTo63))
        throw EInvalidOp();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace tabulo::checked
