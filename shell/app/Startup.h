// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

#include "Calculator.h"
#include "Tape.h"

namespace tabulo {

class TAboutCalc;
class TCalcul;
class TInstructions;
class TapeKeeper;
class Translations;

// The program's language, its one calculator and its windows, alive
// until the program ends once built; the Instructions and About windows are
// built when the menu first opens them.
struct Program {
    std::unique_ptr<Translations> Language;  // none for English
    Calculator Engine;
    // Every step the calculator takes, written down; its file and window.
    tabulo::Tape Tape;
    std::unique_ptr<TapeKeeper> TapeFileAndWindow;
    std::unique_ptr<TCalcul> Calcul;
    std::unique_ptr<TInstructions> Instructions;
    std::unique_ptr<TAboutCalc> AboutCalc;
    // Where Print… opens the print module: fixed when the program is built;
    // with none, Print… says printing is unavailable.
    QString PrintModulePath;

    Program();
    ~Program();
};

// Everything before the event loop, wired here alone and in the order it
// runs: the application's names and icon, the user's language, what screen
// readers see, the main window on the calculator and the secondary windows,
// its settings loaded, its keyboard filter, the end of the session and the
// save at an exit without a close, then the window shown; the Tape window
// comes back after the first paint when it was shown at the last close.
// `showTape`: the Tape window shown after the first paint in any case (the
// command line's --tape).
void StartProgram(Program& program, bool showTape = false);

}  // namespace tabulo
