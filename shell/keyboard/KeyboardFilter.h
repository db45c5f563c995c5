// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace tabulo {

struct KeyStep;
class TCalcul;

// Applies the keyboard map (KeyRoutes.h) to the main window: every key meant
// for the window or any widget in it, whenever that widget was made, comes
// here before the widget sees it, and no shortcut of Qt's acts on the window.
class KeyboardFilter : public QObject {
    Q_OBJECT
public:
    // Watches the application's events for the window, as the window's
    // child; actions go to the window's Perform.
    explicit KeyboardFilter(TCalcul& window);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void Apply(const KeyStep& step);
    // Moves the focus through the six controls with a window, in tab order.
    void CycleFocus(int step);

    TCalcul& m_window;
    // The user's numbers (LC_NUMERIC, as Qt reads it) put a comma for the point.
    bool m_decimalComma;
};

}  // namespace tabulo
