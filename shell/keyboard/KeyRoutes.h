// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <Qt>

#include <optional>
#include <vector>

#include "Action.h"

namespace tabulo {

// One key event as the main window receives it.
struct KeyInput {
    bool Release = false;
    int Key = 0;  // Qt's key code
    QString Text;
    Qt::KeyboardModifiers Modifiers;
    quint32 NativeScanCode = 0;  // the X11 key code
    bool AutoRepeat = false;
    // Whether the user's locale writes a comma for the decimal point.
    bool DecimalComma = false;
    // What the push key with the focus does, when a push key has it.
    std::optional<Action> FocusedPushKey;
};

enum class KeyCommand {
    Perform,        // carry out the step's action
    FocusTabStop,   // the focus to the one tab stop, EqualsButton
    FocusPrevious,  // the arrow keys: through the controls in tab order
    FocusNext,
    HoldDown,       // Space went down: the focused push key is drawn pressed
    LetGo,          // Space came up: a push key drawn pressed comes up and acts
};

struct KeyStep {
    KeyCommand Command;
    Action Performs = Action::Equals;  // for Perform and LetGo; else left as it is

    bool operator==(const KeyStep& other) const
    {
        return Command == other.Command && Performs == other.Performs;
    }
};

// The main window's keyboard map: what one key event does, in the order the
// routes take it. The dialog keys (Enter, Esc, Tab, the arrows) come first
// and a key they take goes no further; then the key code ("key down")
// whatever the modifiers; then the accelerators of the key captions; then the
// typed character ("key press"), which Control suppresses and Alt keeps for
// the accelerators alone. Copy and paste (Ctrl+C, Ctrl+Insert, Ctrl+V,
// Shift+Insert) and the tape (Ctrl+T), then the zoom keys (Ctrl with "+",
// "=", "-" or "0", on the main keyboard or the keypad), come right after the
// dialog keys and do nothing else.
std::vector<KeyStep> RouteKey(const KeyInput& input);

// The first key of the window's own (copy, paste, the tape) that does the
// action, for another window to take the same key; empty for none.
QKeySequence WindowKey(Action action);
// The key of the Tape window that does the action (Save As…, Print…), which the
// main window leaves to the calculator; empty for none.
QKeySequence TapeWindowKey(Action action);

// The keyboard keys that carry out an action, as a screen reader names them
// ("7", "Q", "F6", "Enter", ...), in the order the routes take them; empty
// for an action that no key reaches.
QStringList KeyNames(Action action);

}  // namespace tabulo
