// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontMetrics>
#include <QIcon>
#include <QTimer>

#include <functional>

#include "app/Accessibility.h"
#include "app/DesktopScheme.h"
#include "app/ExitSave.h"
#include "app/PlatformChoice.h"
#include "app/SessionEnd.h"
#include "app/Translations.h"
#include "base/ApplicationNames.h"
#include "base/ErrorReport.h"
#include "base/PngPicture.h"
#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"
#include "dialogs/TapeKeeper.h"
#include "keyboard/KeyRoutes.h"
#include "keyboard/KeyboardFilter.h"
#include "settings/SchemeState.h"
#include "window/ClosePolicy.h"
#include "window/KeyTable.h"
#include "window/TCalcul.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace tabulo {
namespace {

// The window's own pictures go to the window system at its first showing,
// every size decoded; task bars and window lists draw them at up to 64
// pixels (32 on a screen of twice the density), and desktops take larger
// ones from the installed icon theme. The 128 and 256 pixel pictures would
// add a tenth to the work of a start.
constexpr int LargestWindowIcon = 64;

// Every size drawn for the window, up to LargestWindowIcon; the window
// system takes the one it needs.
QIcon ApplicationIcon()
{
    InitIcons();
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons/hicolor"), QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        // ":/icons/hicolor/48x48/apps/NAME.png"
        const QString path = pictures.next();
        const QString folder = path.section(QLatin1Char('/'), -3, -3);
        const int size = folder.section(QLatin1Char('x'), 0, 0).toInt();
        if (size <= LargestWindowIcon)
            AddPngPicture(icon, path);
    }
    return icon;
}

// Runs `then` from the event loop once the window has been painted.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, parent(), std::move(m_then));
            deleteLater();
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

}  // namespace

Program::Program()
{
    Engine.SetTape(&Tape);
}

Program::~Program()
{
    // The main window first: it refers to the others.
    Calcul.reset();
    TapeFileAndWindow.reset();
    Engine.SetTape(nullptr);
}

void StartProgram(Program& program, bool showTape)
{
    // Qt makes the window class (X11 WM_CLASS) of the application name.
    QCoreApplication::setApplicationName(QLatin1String(ApplicationId));
    QGuiApplication::setDesktopFileName(QLatin1String(ApplicationId));
    QApplication::setWindowIcon(ApplicationIcon());

    program.Language = InstallUserLanguage();
    InstallAccessibility();
    // The Tape window's own actions take the main window's road too.
    program.TapeFileAndWindow = std::make_unique<TapeKeeper>(
        program.Tape, TapeKeys{WindowKey(Action::SwitchTape), TapeWindowKey(Action::SaveTape),
                               TapeWindowKey(Action::PrintTape)},
        [&program](Action action) { program.Calcul->Perform(action); }, program.PrintModulePath);
    TapeKeeper& tape = *program.TapeFileAndWindow;
    SecondaryWindows windows;
    // Built when the menu first opens them, after the main window.
    windows.Instructions = BuiltWhenFirstOpened(program.Instructions);
    windows.AboutCalc = BuiltWhenFirstOpened(program.AboutCalc);
    windows.Tape = &tape;
    program.Calcul = std::make_unique<TCalcul>(program.Engine, std::move(windows),
                                               PlacesOwnWindows(QGuiApplication::platformName()));
    TCalcul& calcul = *program.Calcul;
    // The scheme the desktop asked for at the last run, from the first frame
    // and for the box of an unreadable memory; the desktop itself is asked
    // once the window is up, without waiting.
    const ColourScheme lastScheme = SchemeNamed(LoadSchemeName());
    calcul.SetScheme(lastScheme);
    auto* scheme = new DesktopScheme(calcul, lastScheme);
    QObject::connect(scheme, &DesktopScheme::Changed, &calcul, [&calcul](ColourScheme changed) {
        Guard([&] {
            calcul.SetScheme(changed);
            SaveSchemeName(SchemeName(changed));
        });
    });
    // The settings first, so that the box of an unreadable memory comes
    // before the session's end can close the window; the window comes up
    // after it all the same.
    Guard([&] { calcul.FormCreate(); });
    new KeyboardFilter(calcul);
    // The session manager's request to save may be followed by a cancelled
    // logout: it saves and keeps the window. A quit after a close finds the
    // window closed already.
    new SessionEnd(
        [&calcul] { calcul.Ending().SaveForSession(); },
        [&calcul] {
            if (!calcul.isVisible())
                return false;
            calcul.EndSession();
            return true;
        },
        &calcul);
    new ExitSave([&calcul] { calcul.Ending().NoteForExit(); },
                 [&calcul] { calcul.Ending().SaveAtExit(); }, &calcul);
    // Task bars that show the icon name list the program by its title; the
    // caption stays the window's own.
    calcul.setWindowIconText(QLatin1String(ApplicationTitle));
    // The fonts are found before the window appears, so that it is painted
    // as soon as it is mapped rather than standing empty while Qt builds its
    // font database on first use (some ten milliseconds).
    QFontMetrics(KeyCaptionFont()).height();
    QFontMetrics(PanelFont()).height();
    calcul.show();
    new AfterFirstPaint(calcul, [&calcul, &tape, scheme, showTape] {
        Guard([&] {
            tape.ShowAtStart(calcul, showTape);
            scheme->Ask();
        });
    });
}

}  // namespace tabulo
