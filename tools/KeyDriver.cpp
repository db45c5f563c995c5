// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyDriver.h"

#include <algorithm>
#include <vector>

#include "Faults.h"

namespace tabulo {
namespace {

bool IsDigitRun(const std::string& key)
{
    // all_of holds for an empty range, so the empty key is ruled out first.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char ch) {
        return ch == '.' || (ch >= '0' && ch <= '9');
    });
}

// The actions a key name stands for: a run of digits and periods is one
// key press each; nothing when the name is outside the key language.
std::vector<Action> Actions(const std::string& key)
{
    std::vector<Action> actions;
    if (IsDigitRun(key)) {
        // "12.5" gives four actions. The lookup is dereferenced unchecked, so each digit and the
        // period must have a row in the action table.
        for (char ch : key)
            actions.push_back(FindAction(std::string_view(&ch, 1))->Id);
    } else if (const ActionRow* row = FindAction(key)) {
        actions.push_back(row->Id);
    }
    return actions;
}

}  // namespace

KeyDriver::KeyDriver(Calculator& calculator)
    : m_calculator(calculator), m_attachment(calculator, m_window)
{
    m_calculator.SetTape(&m_tape);
}

KeyDriver::~KeyDriver()
{
    // Runs before m_tape is destroyed; the calculator outlives the driver and must not keep a
    // pointer to it.
    m_calculator.SetTape(nullptr);
}

// A fault ends the body but not the outcome: the window is read after the catch, so it shows what
// the fault left. Beeps are a difference because the window's count runs on over all keys.
template <typename Body>
KeyOutcome KeyDriver::Run(Body body)
{
    KeyOutcome outcome;
    const int beepsBefore = m_window.Beeps();
    try {
        body();
    } catch (const Exception& fault) {
        outcome.boxText = ErrorBoxText(fault.Message());
    }
    outcome.beeps = m_window.Beeps() - beepsBefore;
    outcome.display = m_window.Display();
    outcome.indicator = m_window.Indicator();
    outcome.entry = m_calculator.State().EntryText;
    return outcome;
}

KeyOutcome KeyDriver::Start(const std::optional<std::string>& memoryText)
{
    KeyOutcome loaded;
    if (memoryText)
        loaded = Run([&] { m_calculator.LoadMemory(*memoryText); });
    KeyOutcome activated = Run([&] { m_calculator.Perform(Action::Clear); });
    activated.beeps += loaded.beeps;
    // Display, indicator and entry are those after Clear; the box text is the memory load's, empty
    // without one.
    activated.boxText = loaded.boxText;
    return activated;
}

bool KeyDriver::IsKey(const std::string& key)
{
    return !Actions(key).empty();
}

KeyOutcome KeyDriver::Press(const std::string& key)
{
    const std::vector<Action> actions = Actions(key);
    if (actions.empty())
        throw UnknownKey(key);
    // One Run for the whole key: "12" gives a single outcome with the beeps of both presses, and a
    // fault skips the presses after it.
    return Run([&] {
        for (Action action : actions)
            m_calculator.Perform(action);
    });
}

}  // namespace tabulo
