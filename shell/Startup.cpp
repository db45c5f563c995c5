#include "Startup.h"

#include <QGuiApplication>

#include "Calculator.h"
#include "TAboutCalc.h"
#include "TCalcul.h"
#include "TInstructions.h"

namespace tabulo {

Program::Program() = default;

Program::~Program()
{
    // The main window first: it refers to the others.
    Calcul.reset();
}

void StartProgram(Program& program)
{
    // The start values, also when a test starts the program again.
    TheCalculator().State() = CalculatorState();

    QCoreApplication::setApplicationName(QLatin1String(ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("tabulocalc"));

    program.Calcul = std::make_unique<TCalcul>();
    // Task bars that show the icon name list the program by its title; the
    // caption stays the window's own.
    program.Calcul->setWindowIconText(QCoreApplication::applicationName());
    program.Calcul->show();

    // Closing the main window ends the program even while these are shown.
    program.Instructions = std::make_unique<TInstructions>();
    program.Instructions->setAttribute(Qt::WA_QuitOnClose, false);
    program.AboutCalc = std::make_unique<TAboutCalc>();
    program.AboutCalc->setAttribute(Qt::WA_QuitOnClose, false);
    program.Calcul->AttachSecondaryWindows(program.Instructions.get(), program.AboutCalc.get());
}

}  // namespace tabulo
