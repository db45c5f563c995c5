// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's function keys and its power and root, which Operate applies.
#include "Calculator.h"

#include <cmath>

#include "CheckedMath.h"
#include "DisplayTexts.h"
#include "NumberText.h"

namespace tabulo {
namespace {

using namespace checked;

const char* const FunctionNegativeRootText = "Negative root ";
const char* const FunctionNotPossibleText = "Not Possible  ";

// What the tangent gives where the cosine is exactly zero.
constexpr Extended TangentOfRightAngle = 9999999999999.0L;

}  // namespace

// Ends a refused function key. The message goes out before ResetCalculation runs, and
// ApplyFunction returns false straight afterwards, so no result is stored.
void Calculator::FunctionError(const char* message)
{
    ShowError(message);
    WarningBeep();
    ResetCalculation();
}

// Replaces the working value with the key's result. Each result is computed in full before it is
// assigned, so a fault thrown by the checked arithmetic leaves Value as it was.
bool Calculator::ApplyFunction(char code)
{
    CalculatorState& s = m_state;
    const Extended v = s.Value;
    switch (code) {
    case 'c':
        s.Value = -v;
        break;
    case 's':
        // Tested here so that the user gets an error text; Sqrt itself would throw EInvalidOp.
        if (v < 0) {
            FunctionError(FunctionNegativeRootText);
            return false;
        }
        s.Value = Sqrt(v);
        break;
    case 'q':
        s.Value = Mul(v, v);
        break;
    case '%':
        // The percentage is taken of the left operand: with 200 as operand and 10 as entry, 200 *
        // 10 / 100 gives 20.
        s.Value = Div(Mul(s.OperandValue, v), 100);
        break;
    case 'i':
        if (v == 0) {
            FunctionError(DivisionByZeroText);
            return false;
        }
        s.Value = Div(1, v);
        break;
    case 'e':
        s.Value = Exp(v);
        break;
    case 'l':
        // Zero is refused too, since its logarithm is minus infinity, which Checked would raise as
        // an overflow.
        if (!(v > 0)) {
            FunctionError(FunctionNotPossibleText);
            return false;
        }
        s.Value = Ln(v);
        break;
    case 'd':
        // Rounds to an integer with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        s.Value = std::trunc(v >= 0 ? Add(v, 0.5L) : Sub(v, 0.5L));
        break;
    default:
        s.Value = Trigonometric(code);
        break;
    }
    return true;
}

Extended Calculator::Trigonometric(char code) const
{
    // In degree mode 90 becomes 90 * 2 pi / 360, or pi / 2; in radian mode both turn fields are 1
    // and the value passes unchanged.
    const CalculatorState& s = m_state;
    const Extended v = s.Value;
    // The argument of sine, cosine and tangent in radians, product first.
    auto angle = [&] { return Div(Mul(v, s.TurnRadians), s.TurnUnits); };
    // An angle in radians in the current units, product first.
    auto inUnits = [&](Extended radians) { return Div(Mul(radians, s.TurnUnits), s.TurnRadians); };
    switch (code) {
    case 'n':
        return Sin(angle());
    case 'o':
        return Cos(angle());
    case 't': {
        const Extended a = angle();
        // Keeps Div from throwing EZeroDivide. Cos also gives 0 for angles from 2^63 up, so those
        // end here as well.
        if (Cos(a) == 0)
            return TangentOfRightAngle;
        const Extended sine = Sin(a);
        return Div(sine, Cos(a));
    }
    case 'x':
        // At 1 and -1 the formula below would divide by zero. In degree mode 1 gives 90, in radian
        // mode pi / 2.
        if (std::fabs(v) == 1)
            return Div(Mul(Mul(Mul(Mul(v, 90), 2), Pi), s.TurnUnits), Mul(s.TurnRadians, 360));
        // Arcsine by way of the arctangent; beyond 1 in magnitude the root's operand is negative
        // and Sqrt throws EInvalidOp.
        return inUnits(ArcTan(Div(v, Sqrt(Sub(1, Mul(v, v))))));
    case 'y':
        if (v == 0)
            return Div(Mul(Pi180, s.TurnUnits), Mul(s.TurnRadians, 360));
        return inUnits(ArcTan(Div(Sqrt(Sub(1, Mul(v, v))), v)));
    case 'z':
        return inUnits(ArcTan(v));
    default:
        return v;
    }
}

void Calculator::StartPowerRoot(char kind)
{
    CalculatorState& s = m_state;
    s.PowerPending = true;
    s.PowerKind = kind;
    s.LastKey = std::string(1, kind);
    // The base is read and written on the tape before the entry is set to "0" for the second
    // operand.
    s.PowerBase = ReadNumber(s.EntryText);
    m_tape->Step(s.EntryText, Row(kind == '^' ? Action::NthPower : Action::NthRoot).TapeName);
    s.EntryText = "0";
    if (s.ShowOperator)
        m_window->SetIndicatorCaption(std::string(1, kind));
}

void Calculator::nthPowerButtonClick()
{
    StartPowerRoot('^');
}

void Calculator::nthRootButtonClick()
{
    StartPowerRoot('r');
}

void Calculator::ApplyPowerRoot()
{
    CalculatorState& s = m_state;
    const Extended b = s.PowerBase;
    const Extended n = s.Value;

    // Its low 32 bits; only their parity is read.
    s.PowerIndex = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(Round64(n))));

    auto fail = [&](const char* text) {
        s.EntryText = text;
        WarningBeep();
        ShowError(text);
    };
    // A negative base has no real result for a fractional exponent or index.
    if (b < 0 && n != std::trunc(n)) {
        fail(NotPossibleText);
        return;
    }
    const bool indexOdd = (s.PowerIndex & 1) != 0;
    if (s.PowerKind == '^') {
        // Works on the magnitude, as Ln needs a positive operand; the sign is put back at the end.
        // For -2 to the 3, exp(3 * ln 2) gives 8, then -8.
        s.Value = b == 0 ? 0 : Exp(Mul(n, Ln(std::fabs(b))));
    } else if (s.PowerKind == 'r') {
        if (b < 0 && !indexOdd) {
            fail(NegativeRootText);
            return;
        }
        // Both special cases come before the formula, which would divide by a zero index or take
        // the logarithm of zero.
        if (n == 0)
            s.Value = 1;
        else if (b == 0)
            s.Value = 0;
        else
            s.Value = Exp(Div(Ln(std::fabs(b)), n));
    }
    if (indexOdd && b < 0)
        s.Value = -s.Value;
    s.PowerPending = false;
}

}  // namespace tabulo
