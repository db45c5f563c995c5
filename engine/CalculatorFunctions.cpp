// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's function keys and its power and root, which Operate applies.
#include "Calculator.h"

#include <cmath>

#include "CheckedMath.h"
#include "DisplayTexts.h"
#include "Faults.h"
#include "NumberText.h"

namespace tabulo {
namespace {

using namespace checked;

const char* const FunctionNegativeRootText = "Negative root ";
const char* const FunctionNotPossibleText = "Not Possible  ";

constexpr Extended TwoTo63 = 9223372036854775808.0L;
// What the tangent gives where the cosine is exactly zero.
constexpr Extended TangentOfRightAngle = 9999999999999.0L;

}  // namespace

void Calculator::FunctionError(const char* message)
{
    ShowError(message);
    WarningBeep();
    ResetCalculation();
}

bool Calculator::ApplyFunction(char code)
{
    CalculatorState& s = m_state;
    const Extended v = s.Value;
    // The argument of sine, cosine and tangent in radians, product first.
    auto angle = [&] { return Div(Mul(v, s.TurnRadians), s.TurnUnits); };
    // An angle in radians in the current units, product first.
    auto inUnits = [&](Extended radians) { return Div(Mul(radians, s.TurnUnits), s.TurnRadians); };
    switch (code) {
    case 'c':
        s.Value = -v;
        break;
    case 's':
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
        s.Value = Div(Mul(s.OperandValue, v), 100);
        break;
    case 'i':
        if (v == 0) {
            FunctionError(DivisionByZeroText);
            return false;
        }
        s.Value = Div(1, v);
        break;
    case 'n':
        s.Value = Sin(angle());
        break;
    case 'o':
        s.Value = Cos(angle());
        break;
    case 't': {
        const Extended a = angle();
        if (Cos(a) == 0) {
            s.Value = TangentOfRightAngle;
        } else {
            const Extended sine = Sin(a);
            s.Value = Div(sine, Cos(a));
        }
        break;
    }
    case 'x':
        if (std::fabs(v) == 1) {
            s.Value = Div(Mul(Mul(Mul(Mul(v, 90), 2), Pi), s.TurnUnits), Mul(s.TurnRadians, 360));
        } else {
            const Extended m = std::fabs(v);
            s.Value = inUnits(ArcTan(Div(v, Sqrt(Sub(1, Mul(m, m))))));
        }
        break;
    case 'y':
        if (v == 0) {
            s.Value = Div(Mul(Pi180, s.TurnUnits), Mul(s.TurnRadians, 360));
        } else {
            const Extended m = std::fabs(v);
            s.Value = inUnits(ArcTan(Div(Sqrt(Sub(1, Mul(m, m))), v)));
        }
        break;
    case 'z':
        s.Value = inUnits(ArcTan(v));
        break;
    case 'e':
        s.Value = Exp(v);
        break;
    case 'l':
        if (!(v > 0)) {
            FunctionError(FunctionNotPossibleText);
            return false;
        }
        s.Value = Ln(v);
        break;
    case 'd':
        s.Value = std::trunc(v >= 0 ? Add(v, 0.5L) : Sub(v, 0.5L));
        break;
    default:
        break;
    }
    return true;
}

void Calculator::StartPowerRoot(char kind)
{
    CalculatorState& s = m_state;
    s.PowerPending = true;
    s.PowerKind = kind;
    s.LastKey = std::string(1, kind);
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

    // Rounded to nearest, ties to even; outside 64 bits it is invalid.
    const Extended rounded = std::nearbyint(n);
    if (!(rounded >= -TwoTo63 && rounded < TwoTo63))
        throw EInvalidOp();
    s.PowerIndex = static_cast<std::int32_t>(static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded))));

    auto fail = [&](const char* text) {
        s.EntryText = text;
        WarningBeep();
        ShowError(text);
    };
    if (b < 0 && n != std::trunc(n)) {
        fail(NotPossibleText);
        return;
    }
    const bool indexOdd = (s.PowerIndex & 1) != 0;
    if (s.PowerKind == '^') {
        s.Value = b == 0 ? 0 : Exp(Mul(n, Ln(std::fabs(b))));
    } else if (s.PowerKind == 'r') {
        if (b < 0 && !indexOdd) {
            fail(NegativeRootText);
            return;
        }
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
