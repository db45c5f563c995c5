// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CalcMenu.h"

#include <QToolTip>
#include <QWindow>

#include "Calculator.h"
#include "dialogs/ErrorReport.h"
#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"

namespace tabulo {

CalcMenu::CalcMenu(QWidget& window, Calculator& calculator)
    : QMenu(&window), m_window(window), m_calculator(calculator)
{
    setObjectName(QStringLiteral("CalcMenu"));
    AddEntry("About1", "About", false, &CalcMenu::About1Click);
    AddEntry("Instructions1", "Instructions", false, &CalcMenu::Instructions1Click);
    m_topset = AddEntry("Topset", "Always on Top", true, &CalcMenu::TopsetClick);
    m_beeper = AddEntry("Beeper", "Audible Warning", true, &CalcMenu::BeeperClick);
    m_showMenuHint1 =
        AddEntry("ShowMenuHint1", "Show Menu Hint", true, &CalcMenu::ShowMenuHint1Click);
}

QAction* CalcMenu::AddEntry(const char* objectName, const char* caption, bool checkable,
                            void (CalcMenu::*handler)())
{
    QAction* entry = addAction(QLatin1String(caption));
    entry->setObjectName(QLatin1String(objectName));
    entry->setCheckable(checkable);
    entry->setChecked(checkable);
    connect(entry, &QAction::triggered, this, [this, entry, handler](bool checked) {
        Guard([&] {
            // Qt switches a checkable entry before it reports it; the handlers
            // switch their marks themselves, so give them the mark as it was.
            if (entry->isCheckable())
                entry->setChecked(!checked);
            (this->*handler)();
        });
    });
    return entry;
}

void CalcMenu::AttachSecondaryWindows(InstructionsWindow instructions, AboutWindow aboutCalc)
{
    m_instructions = std::move(instructions);
    m_aboutCalc = std::move(aboutCalc);
}

bool CalcMenu::AlwaysOnTop() const
{
    return m_topset->isChecked();
}

void CalcMenu::SetAlwaysOnTop(bool on)
{
    m_topset->setChecked(on);
    Qt::WindowFlags flags = m_window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Through the native window, so that the window manager switches its
    // "above" state in place: QWidget::setWindowFlags would hide the window
    // and map it anew.
    m_window.overrideWindowFlags(flags);
    if (QWindow* native = m_window.windowHandle())
        native->setFlags(flags);
}

void CalcMenu::LockAlwaysOnTop()
{
    m_topset->setEnabled(false);
}

void CalcMenu::SetAudibleWarning(bool on)
{
    m_calculator.SetAudibleWarning(on);
    m_beeper->setChecked(on);
}

bool CalcMenu::ShowHint() const
{
    return m_showMenuHint1->isChecked();
}

void CalcMenu::SetShowHint(bool on)
{
    m_showMenuHint1->setChecked(on);
    if (!on)
        QToolTip::hideText();
}

void CalcMenu::About1Click()
{
    if (!m_aboutCalc)
        return;
    // Transient for the main window, so that a main window that stays on
    // top does not cover the box it waits for.
    TAboutCalc& about = m_aboutCalc();
    about.winId();
    about.windowHandle()->setTransientParent(m_window.windowHandle());
    about.exec();
}

void CalcMenu::Instructions1Click()
{
    if (!m_instructions)
        return;
    TInstructions& instructions = m_instructions();
    // A minimised window is restored too: "shown" means on the screen.
    instructions.setWindowState(instructions.windowState() & ~Qt::WindowMinimized);
    instructions.show();
    instructions.raise();
    instructions.activateWindow();
}

void CalcMenu::TopsetClick()
{
    SetAlwaysOnTop(!AlwaysOnTop());
}

void CalcMenu::BeeperClick()
{
    m_calculator.Perform(Action::SwitchWarning);
    m_beeper->setChecked(m_calculator.State().AudibleWarning);
}

void CalcMenu::ShowMenuHint1Click()
{
    SetShowHint(!ShowHint());
}

void CalcMenu::PopupCalcMenu(const QPoint& globalPosition)
{
    const int width = sizeHint().width();
    popup(QPoint(globalPosition.x() - width / 2, globalPosition.y()));
}

}  // namespace tabulo
