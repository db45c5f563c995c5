#include "app/Startup.h"

#include <QGuiApplication>

#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"
#include "keyboard/KeyboardFilter.h"
#include "window/CalcMenu.h"
#include "window/TCalcul.h"

namespace tabulo {

Program::Program() = default;

Program::~Program()
{
    // The main window first: it refers to the others.
    Calcul.reset();
}

void StartProgram(Program& program)
{
    QCoreApplication::setApplicationName(QLatin1String(ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("tabulocalc"));

    program.Calcul = std::make_unique<TCalcul>(program.Engine);
    TCalcul* calcul = program.Calcul.get();
    new KeyboardFilter(*calcul, [calcul](Action action) { calcul->Perform(action); });
    // Task bars that show the icon name list the program by its title; the
    // caption stays the window's own.
    program.Calcul->setWindowIconText(QCoreApplication::applicationName());
    program.Calcul->show();

    // Closing the main window ends the program even while these are shown.
    program.Instructions = std::make_unique<TInstructions>();
    program.Instructions->setAttribute(Qt::WA_QuitOnClose, false);
    program.AboutCalc = std::make_unique<TAboutCalc>();
    program.AboutCalc->setAttribute(Qt::WA_QuitOnClose, false);
    calcul->CalcMenu()->AttachSecondaryWindows(program.Instructions.get(),
                                               program.AboutCalc.get());
}

}  // namespace tabulo
