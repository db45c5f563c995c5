// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "BoundedText.h"
#include "Extended.h"

namespace tabulo {

// Everything the calculator knows about the calculation in progress. The
// field names are the calculator's own vocabulary, kept as they are.
struct CalculatorState {
    // Left operand of the pending binary operator; read afresh from
    // OperandText at every Operate, also used by percent.
    Extended OperandValue = 0;
    // Working value: read from EntryText at every Operate, then transformed
    // and shown. Memory recall and pi load it too.
    Extended Value = 0;
    // The memory register; survives clearing and is kept in the settings file.
    Extended MemoryValue = 0;
    // Angle units in a full turn: 360 in degree mode, 1 in radian mode.
    Extended TurnUnits = 360;
    // Radians in a full turn: 2 pi in degree mode, 1 in radian mode.
    Extended TurnRadians = TwoPi;
    // Base of x to the n, or radicand of the n-th root.
    Extended PowerBase = 0;
    // The last entry key or accepted operator: a digit or ".", "+-*/" after an
    // accepted operator, "=" after equals, "^" or "r" after the power keys,
    // "1" after memory recall or pi, empty after a reset.
    BoundedText<1> LastKey;
    // The number being typed, or the text of the last value shown.
    BoundedText<20> EntryText = std::string("0");
    // Text of the left operand, copied from EntryText when an operator is taken.
    BoundedText<20> OperandText = std::string("0");
    // The pending binary operator; '0' is none, and any other code acts as none.
    char PendingOp = '0';
    // '^' for x to the n, 'r' for the n-th root, '0' after a reset.
    char PowerKind = '0';
    // Echo the operators into the indicator panel. Not saved.
    bool ShowOperator = true;
    // The window shows the extended rows of keys.
    bool ExtendedView = false;
    // Angles are in degrees (true) or radians (false). Not saved.
    bool DegreeMode = true;
    // A power or root waits for its second operand.
    bool PowerPending = false;
    // Warning beeps are on.
    bool AudibleWarning = true;
    // The exponent or index rounded to an integer; only its parity is read.
    std::int32_t PowerIndex = 0;
};

}  // namespace tabulo
