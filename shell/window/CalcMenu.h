// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

#include <functional>

namespace tabulo {

class Calculator;
class TAboutCalc;
class TInstructions;

// The main window's pop-up menu: About, Instructions and the three options.
// The options' check marks are what they switch: the window's stays-on-top
// flag, the calculator's warning beep and the hint switch.
class CalcMenu : public QMenu {
    Q_OBJECT
public:
    CalcMenu(QWidget& window, Calculator& calculator);

    // The secondary windows that the menu opens, each given by a function
    // that builds it when first asked and returns the same window ever
    // after; they outlive the menu.
    using InstructionsWindow = std::function<TInstructions&()>;
    using AboutWindow = std::function<TAboutCalc&()>;
    void AttachSecondaryWindows(InstructionsWindow instructions, AboutWindow aboutCalc);

    bool AlwaysOnTop() const;
    void SetAlwaysOnTop(bool on);
    // Where the window system cannot keep a window above the others: the
    // entry stays, disabled, with its check mark as it stands, so that the
    // stored choice is shown and kept for the next run.
    void LockAlwaysOnTop();
    void SetAudibleWarning(bool on);
    // The window's hint switch; Mempanel's hint does not follow it.
    bool ShowHint() const;
    void SetShowHint(bool on);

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
    Calculator& m_calculator;
    QAction* m_topset = nullptr;
    QAction* m_beeper = nullptr;
    QAction* m_showMenuHint1 = nullptr;
    InstructionsWindow m_instructions;
    AboutWindow m_aboutCalc;
};

}  // namespace tabulo
