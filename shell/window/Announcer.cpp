// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Announcer.h"

#include <QStringList>

#include "Calculator.h"
#include "window/Announcement.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/Keypad.h"

namespace tabulo {
namespace {

// When a key says the display.
enum class DisplaySaid { Never, WhenChanged, Always };

DisplaySaid WhenDisplaySaid(Action action)
{
    // The digits and the point, which the reader echoes as they are typed.
    if (Row(action).Kind == ActionKind::Enter)
        return DisplaySaid::Never;
    // These speak even when the display stays the same: squaring 1 shows 1 again, and silence
    // would leave the listener unsure whether the key had worked.
    switch (action) {
    case Action::Equals: case Action::Percent: case Action::ChangeSign:
    case Action::Reciprocal: case Action::Square: case Action::SquareRoot:
    case Action::Exponential: case Action::NaturalLog: case Action::Round:
    case Action::Sine: case Action::Cosine: case Action::Tangent:
    case Action::ArcSine: case Action::ArcCosine: case Action::ArcTangent:
    case Action::Pi: case Action::MemoryRecall: case Action::Clear: case Action::ClearEntry:
    case Action::Paste: case Action::PasteSelection:
        return DisplaySaid::Always;
    default:
        // The operators, the memory keys, and what does not touch the
        // display: an error they show is still said.
        return DisplaySaid::WhenChanged;
    }
}

// These keys report the memory even when its state stays the same, as when M+ adds to a memory
// that already holds a value. Other actions report it only if it changes.
bool SaysMemory(Action action)
{
    return action == Action::MemoryPlus || action == Action::MemoryMinus ||
           action == Action::MemoryClear;
}

// Every error text begins with a letter, and no number does.
bool IsError(const QString& display)
{
    // The empty test comes first because front() must not be called on an empty string.
    return !display.isEmpty() && display.front().isLetter();
}

}  // namespace

// The announcement is a child of the window, which deletes it. The calculator and the keypad are
// only referred to, so both must outlive this object.
Announcer::Announcer(QWidget& window, const Calculator& calculator, const Keypad& keypad)
    : m_calculator(calculator), m_keypad(keypad), m_announcement(new Announcement(window))
{
}

Announcer::Moment Announcer::Now() const
{
    const CalculatorState& state = m_calculator.State();
    // simplified() drops the padding around the caption and shrinks inner runs of spaces, so "Too
    // Big" is compared and said as "Too Big". A memory value of 0 counts as no value held.
    return {m_keypad.ResultPanel()->Caption().simplified(), state.MemoryValue != 0,
            state.DegreeMode, state.ExtendedView};
}

// The caller takes `before` with Now() ahead of the action; taken afterwards, the two moments
// would be equal and no change would be noticed.
void Announcer::Announce(Action action, const Moment& before)
{
    const Moment after = Now();
    const DisplaySaid displaySaid = WhenDisplaySaid(action);
    const bool displayChanged = after.Display != before.Display;
    const bool saysDisplay = displaySaid == DisplaySaid::Always ||
                             (displaySaid == DisplaySaid::WhenChanged && displayChanged);
    // An error is said alone: the return drops any memory, angle or layout change made by the same
    // action.
    if (saysDisplay && IsError(after.Display)) {
        m_announcement->Announce(after.Display, Politeness::Assertive);
        return;
    }
    QStringList said;
    if (saysDisplay)
        said << after.Display;
    // With 5 in the memory, taking 5 away leaves 0, so this says "memory cleared" although the key
    // was not the clearing one.
    if (SaysMemory(action) || after.MemoryHeld != before.MemoryHeld)
        said << (after.MemoryHeld ? tr("memory") : tr("memory cleared"));
    if (after.Degrees != before.Degrees)
        said << m_keypad.Key(Action::DegRad)->accessibleDescription();
    if (after.Extended != before.Extended)
        said << (after.Extended ? tr("extended layout") : tr("compact layout"));
    if (!said.isEmpty())
        m_announcement->Announce(said.join(QStringLiteral(", ")), Politeness::Polite);
}

}  // namespace tabulo
