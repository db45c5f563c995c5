#pragma once

#include <memory>

#include "Calculator.h"

namespace tabulo {

class TAboutCalc;
class TCalcul;
class TInstructions;

// The application title: the caption of the error boxes.
constexpr const char* ApplicationTitle = "Tabulo Calculator";

// The program's one calculator and its three windows, alive until the
// program ends.
struct Program {
    Calculator Engine;
    std::unique_ptr<TCalcul> Calcul;
    std::unique_ptr<TInstructions> Instructions;
    std::unique_ptr<TAboutCalc> AboutCalc;

    Program();
    ~Program();
};

// Everything before the event loop, in order: the application title, the
// main window with its settings loaded and shown, then the Instructions and
// About windows, created hidden.
void StartProgram(Program& program);

}  // namespace tabulo
