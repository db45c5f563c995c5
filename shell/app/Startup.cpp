// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include "app/Accessibility.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"
#include "keyboard/KeyboardFilter.h"
#include "window/CalcMenu.h"
#include "window/TCalcul.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace tabulo {
namespace {

// A secondary window built when it is first opened, then kept hidden between
// openings, so that it keeps its size, place and scroll position; a start
// pays for none of it. Closing the main window ends the program even while
// it is shown.
template <typename Window>
std::function<Window&()> BuiltWhenFirstOpened(std::unique_ptr<Window>& window)
{
    return [&window]() -> Window& {
        if (!window) {
            window = std::make_unique<Window>();
            window->setAttribute(Qt::WA_QuitOnClose, false);
        }
        return *window;
    };
}

// Every size drawn for the desktop; the window system takes the one it needs.
QIcon ApplicationIcon()
{
    InitIcons();
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons/hicolor"), QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addFile(pictures.next());
    return icon;
}

}  // namespace

Program::Program() = default;

Program::~Program()
{
    // The main window first: it refers to the others.
    Calcul.reset();
}

void StartProgram(Program& program)
{
    // Qt makes the window class (X11 WM_CLASS) of the application name.
    QCoreApplication::setApplicationName(QLatin1String(ApplicationId));
    QGuiApplication::setDesktopFileName(QLatin1String(ApplicationId));
    QApplication::setWindowIcon(ApplicationIcon());

    InstallAccessibility();
    program.Calcul = std::make_unique<TCalcul>(program.Engine);
    TCalcul* calcul = program.Calcul.get();
    new KeyboardFilter(*calcul, [calcul](Action action) { calcul->Perform(action); });
    // Task bars that show the icon name list the program by its title; the
    // caption stays the window's own.
    program.Calcul->setWindowIconText(QLatin1String(ApplicationTitle));
    program.Calcul->show();

    calcul->CalcMenu()->AttachSecondaryWindows(BuiltWhenFirstOpened(program.Instructions),
                                               BuiltWhenFirstOpened(program.AboutCalc));
}

}  // namespace tabulo
