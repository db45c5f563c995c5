// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "Action.h"

class QWidget;

namespace tabulo {

class Announcement;
class Calculator;
class Keypad;

// What a screen reader is told after a key: what the key produced that the
// reader cannot know from the key alone. Typed digits and the decimal point
// say nothing (the reader echoes the keys); an operator says the pending
// value only where the display changed (2+3+ shows 5); "=", the function
// keys, percent, the sign, pi, MR, a paste and the clearing keys say the
// display, as it is, once; an error text is said at once, without its
// padding; the memory keys say whether the memory holds a value; the angle
// mode and the layout say themselves when they switch.
class Announcer {
    Q_DECLARE_TR_FUNCTIONS(tabulo::Announcer)

public:
    // What a key's announcement compares, before and after it.
    struct Moment {
        QString Display;
        bool MemoryHeld = false;
        bool Degrees = true;
        bool Extended = false;
    };

    Announcer(QWidget& window, const Calculator& calculator, const Keypad& keypad);

    Moment Now() const;
    // After `action`, which started at `before`.
    void Announce(Action action, const Moment& before);

private:
    const Calculator& m_calculator;
    const Keypad& m_keypad;
    Announcement* m_announcement;
};

}  // namespace tabulo
