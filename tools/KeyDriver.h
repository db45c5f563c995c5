// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Calculator.h"
#include "RecordingWindow.h"
#include "Tape.h"

namespace tabulo {

// What one key left behind, as the window would show it.
struct KeyOutcome {
    std::string display;    // up to 14 characters, code page 1252
    std::string indicator;  // code page 1252
    int beeps = 0;
    std::string boxText;    // the error box text of a fault, empty when none
    std::string entry;      // EntryText in full
};

class UnknownKey : public std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Runs a calculator the way the main window drives it, one key name at a
// time, in the key language of tabulo-keys (case-insensitive).
class KeyDriver {
public:
    // Attached to the calculator, with a tape of its own, for the driver's
    // lifetime.
    explicit KeyDriver(Calculator& calculator);
    ~KeyDriver();
    KeyDriver(const KeyDriver&) = delete;
    KeyDriver& operator=(const KeyDriver&) = delete;

    // The program's start: an optional memory text loaded as the settings
    // file's memory is, then the first activation.
    KeyOutcome Start(const std::optional<std::string>& memoryText = std::nullopt);

    // Throws UnknownKey for a name outside the key language.
    KeyOutcome Press(const std::string& key);

    static bool IsKey(const std::string& key);

    const RecordingWindow& Window() const { return m_window; }
    // Every line the keys wrote since the driver was made.
    const Tape& RecordedTape() const { return m_tape; }

private:
    template <typename Body>
    KeyOutcome Run(Body body);

    Calculator& m_calculator;
    RecordingWindow m_window;
    WindowAttachment m_attachment;
    Tape m_tape;
};

}  // namespace tabulo
