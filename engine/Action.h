// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tabulo {

// Everything a key of the calculator can do, whichever way it is reached: a
// click, the keyboard, the key driver or a test all name it the same way.
enum class Action {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Period,
    Add, Subtract, Multiply, Divide, Equals, Percent,
    ChangeSign, Reciprocal, Square, SquareRoot, Exponential, NaturalLog, Round,
    Sine, Cosine, Tangent, ArcSine, ArcCosine, ArcTangent,
    NthPower, NthRoot, Pi, DegRad,
    MemoryClear, MemoryRecall, MemoryMinus, MemoryPlus,
    Clear, ClearEntry,
    EchoOperator,   // the double click on the indicator
    SwitchWarning,  // the "Audible Warning" menu entry
    SwitchLayout,   // the Extend/Shrink key: the window's own
    Copy,           // the display's number to the clipboard
    Paste,          // the clipboard's number into the entry
    PasteSelection, // the same from the primary selection (a middle click)
    SwitchTape,     // the Tape window shown or hidden (Ctrl+T)
    SaveTape,       // the tape saved as a text or CSV file (Ctrl+S)
    PrintTape,      // the tape printed (Ctrl+P)
    ZoomIn,         // the window drawn one zoom step larger
    ZoomOut,        // one step smaller
    ZoomReset,      // back to its design size
};

// How the engine carries an action out.
enum class ActionKind {
    Enter,    // EnterChar with the row's character
    Operate,  // Operate with the row's code
    Other,    // an operation of its own
    Window,   // done by the window; the engine has no part in it
};

struct ActionRow {
    Action Id;
    ActionKind Kind;
    char Code;         // the character entered or the operation code, else 0
    const char* Name;  // the key's name in tabulo-keys, or nullptr for none
    // How the tape names the action (UTF-8, as on the key); nullptr when its
    // line has no fixed name (digits, pi, C's separator, DEG/RAD, a paste
    // from the selection, which writes as Paste).
    const char* TapeName;
};

// The row of an action.
const ActionRow& Row(Action action);

// Every row, in the order of the enum, for a range-for.
struct ActionRows {
    const ActionRow* First;
    const ActionRow* Last;
    const ActionRow* begin() const { return First; }
    const ActionRow* end() const { return Last; }
};
ActionRows AllActions();
// The action with this key name, case-insensitive; nullptr when none.
const ActionRow* FindAction(std::string_view name);

}  // namespace tabulo
