// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tabulo {

class TAboutCalc;
class TInstructions;
class TapeKeeper;

// The windows that the main window opens, each given by a function that
// builds it when first asked and returns the same window ever after, and
// the tape's keeper, which builds the Tape window when first shown and
// writes the tape at the close; they outlive the main window.
struct SecondaryWindows {
    std::function<TInstructions&()> Instructions;
    std::function<TAboutCalc&()> AboutCalc;
    TapeKeeper* Tape = nullptr;
};

}  // namespace tabulo
