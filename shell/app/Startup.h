// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "Calculator.h"
#include "Tape.h"

namespace tabulo {

class TAboutCalc;
class TCalcul;
class TInstructions;
class TapeKeeper;

// The name of the desktop entry, the icon and the AppStream data, which the
// desktop matches with the window's class.
constexpr const char* ApplicationId = "io.github.tabulo.Calculator";

// The program's one calculator and its three windows, alive until the
// program ends once built; the Instructions and About windows are built when
// the menu first opens them.
struct Program {
    Calculator Engine;
    // Every step the calculator takes, written down; its file and window.
    tabulo::Tape Tape;
    std::unique_ptr<TapeKeeper> TapeFiles;
    std::unique_ptr<TCalcul> Calcul;
    std::unique_ptr<TInstructions> Instructions;
    std::unique_ptr<TAboutCalc> AboutCalc;

    Program();
    ~Program();
};

// Everything before the event loop, in order: the application id and icon,
// then the main window with its settings loaded and shown; the Tape window
// comes back after the first paint when it was shown at the last close.
void StartProgram(Program& program);

}  // namespace tabulo
