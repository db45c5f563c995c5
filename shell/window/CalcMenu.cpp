// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CalcMenu.h"

#include <QWindow>

#include "base/ErrorReport.h"
#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"

namespace tabulo {

CalcMenu::CalcMenu(QWidget& window, SecondaryWindows windows, OptionSwitch switchOption,
                   Perform perform)
    : QMenu(&window),
      m_window(window),
      m_windows(std::move(windows)),
      m_switchOption(std::move(switchOption)),
      m_perform(std::move(perform))
{
    setObjectName(QStringLiteral("CalcMenu"));
    AddEntry("About1", QT_TR_NOOP("About"), false, &CalcMenu::About1Click);
    AddEntry("Instructions1", QT_TR_NOOP("Instructions"), false, &CalcMenu::Instructions1Click);
    m_topset = AddEntry("Topset", QT_TR_NOOP("Always on Top"), true, &CalcMenu::TopsetClick);
    m_beeper = AddEntry("Beeper", QT_TR_NOOP("Audible Warning"), true, &CalcMenu::BeeperClick);
    m_showMenuHint1 = AddEntry("ShowMenuHint1", QT_TR_NOOP("Show Menu Hint"), true,
                               &CalcMenu::ShowMenuHint1Click);
}

QAction* CalcMenu::AddEntry(const char* objectName, const char* caption, bool checkable,
                            void (CalcMenu::*handler)())
{
    QAction* entry = addAction(tr(caption));
    entry->setObjectName(QLatin1String(objectName));
    entry->setCheckable(checkable);
    connect(entry, &QAction::triggered, this, [this, entry, handler](bool checked) {
        Guard([&] {
            // Qt switches a checkable entry before it reports it; the mark
            // shows the option, so it stays as it was until the option changes.
            if (entry->isCheckable())
                entry->setChecked(!checked);
            (this->*handler)();
        });
    });
    return entry;
}

void CalcMenu::ShowOptions(const WindowOptions& options)
{
    m_topset->setChecked(options.AlwaysOnTop);
    m_beeper->setChecked(options.AudibleWarning);
    m_showMenuHint1->setChecked(options.ShowHint);
}

void CalcMenu::LockAlwaysOnTop()
{
    m_topset->setEnabled(false);
}

void CalcMenu::About1Click()
{
    // Transient for the main window, so that a main window that stays on
    // top does not cover the box it waits for.
    TAboutCalc& about = m_windows.AboutCalc.Opened();
    about.winId();
    about.windowHandle()->setTransientParent(m_window.windowHandle());
    about.exec();
}

void CalcMenu::Instructions1Click()
{
    TInstructions& instructions = m_windows.Instructions.Opened();
    // A minimised window is restored too: "shown" means on the screen.
    instructions.setWindowState(instructions.windowState() & ~Qt::WindowMinimized);
    instructions.show();
    instructions.raise();
    instructions.activateWindow();
}

void CalcMenu::TopsetClick()
{
    m_switchOption(&WindowOptions::AlwaysOnTop);
}

void CalcMenu::BeeperClick()
{
    m_perform(Action::SwitchWarning);
}

void CalcMenu::ShowMenuHint1Click()
{
    m_switchOption(&WindowOptions::ShowHint);
}

void CalcMenu::PopupCalcMenu(const QPoint& globalPosition, bool fromKeyboard)
{
    const int width = sizeHint().width();
    popup(QPoint(globalPosition.x() - width / 2, globalPosition.y()));
    // Qt opens a menu with no entry chosen, which a mouse needs; from the
    // keyboard nothing would be said until the first arrow key.
    if (fromKeyboard)
        setActiveAction(actions().constFirst());
}

}  // namespace tabulo
