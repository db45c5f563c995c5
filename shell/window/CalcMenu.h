// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

#include <functional>

#include "Action.h"
#include "window/SecondaryWindows.h"
#include "window/WindowOptions.h"

namespace tabulo {

// The main window's pop-up menu: About, Instructions and the three options,
// whose check marks show the window's options.
class CalcMenu : public QMenu {
    Q_OBJECT
public:
    // Switches one of the window's options; the window then shows them here.
    using OptionSwitch = std::function<void(bool WindowOptions::*option)>;
    // An entry that is also a key's action (Audible Warning) does it.
    using Perform = std::function<void(Action action)>;
    CalcMenu(QWidget& window, SecondaryWindows windows, OptionSwitch switchOption,
             Perform perform);

    // The check marks show these options.
    void ShowOptions(const WindowOptions& options);
    // Where the window system cannot keep a window above the others: the
    // entry stays, disabled, with its check mark as it stands, so that the
    // stored choice is shown and kept for the next run.
    void LockAlwaysOnTop();

    // The entries' handlers.
    void About1Click();
    void Instructions1Click();
    void TopsetClick();
    void BeeperClick();
    void ShowMenuHint1Click();
    // Opens the menu with its top edge at the point, centred on it; for a
    // keyboard's request on its first entry, where the arrow keys and a
    // screen reader start.
    void PopupCalcMenu(const QPoint& globalPosition, bool fromKeyboard);

private:
    QAction* AddEntry(const char* objectName, const char* caption, bool checkable,
                      void (CalcMenu::*handler)());

    QWidget& m_window;
    SecondaryWindows m_windows;
    OptionSwitch m_switchOption;
    Perform m_perform;
    QAction* m_topset = nullptr;
    QAction* m_beeper = nullptr;
    QAction* m_showMenuHint1 = nullptr;
};

}  // namespace tabulo
