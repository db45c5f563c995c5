// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

#include <functional>

#include "window/WindowOptions.h"

namespace tabulo {

class TAboutCalc;
class TInstructions;

// The main window's pop-up menu: About, Instructions and the three options,
// whose check marks show the window's options.
class CalcMenu : public QMenu {
    Q_OBJECT
public:
    // Switches one of the window's options; the window then shows them here.
    using OptionSwitch = std::function<void(bool WindowOptions::*option)>;
    CalcMenu(QWidget& window, OptionSwitch switchOption);

    // The secondary windows that the menu opens, each given by a function
    // that builds it when first asked and returns the same window ever
    // after; they outlive the menu.
    using InstructionsWindow = std::function<TInstructions&()>;
    using AboutWindow = std::function<TAboutCalc&()>;
    void AttachSecondaryWindows(InstructionsWindow instructions, AboutWindow aboutCalc);

    // The check marks show these options.
    void ShowOptions(const WindowOptions& options);

    // The entries' handlers.
    void About1Click();
    void Instructions1Click();
    void TopsetClick();
    void BeeperClick();
    void ShowMenuHint1Click();
    // Opens the menu with its top edge at the point, centred on it.
    void PopupCalcMenu(const QPoint& globalPosition);

private:
    QAction* AddEntry(const char* objectName, const char* caption, bool checkable,
                      void (CalcMenu::*handler)());

    QWidget& m_window;
    OptionSwitch m_switchOption;
    QAction* m_topset = nullptr;
    QAction* m_beeper = nullptr;
    QAction* m_showMenuHint1 = nullptr;
    InstructionsWindow m_instructions;
    AboutWindow m_aboutCalc;
};

}  // namespace tabulo
