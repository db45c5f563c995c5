// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <functional>
#include <map>
#include <vector>

#include "Action.h"
#include "base/ColourScheme.h"
#include "base/Zoom.h"

class QWidget;

namespace tabulo {

class BevelPanel;
class KeyButton;
class PushKey;

// The display, the indicator and the 41 keys of the key table, built on the
// main window. A click on a key, and the indicator's double click, report
// their action; nothing else here acts on them.
class Keypad {
    Q_DECLARE_TR_FUNCTIONS(tabulo::Keypad)

public:
    Keypad(QWidget& window, const std::function<void(Action)>& perform);

    // Places and sizes the panels and keys at a zoom.
    void SetZoom(Zoom zoom);
    // Draws them in a scheme's colours.
    void SetScheme(ColourScheme scheme);

    // The key that does this action, or null when no key does.
    KeyButton* Key(Action action) const;
    // In table order.
    const std::vector<KeyButton*>& Keys() const { return m_keys; }
    PushKey* EqualsButton() const { return m_equals; }
    BevelPanel* ResultPanel() const { return m_resultPanel; }
    BevelPanel* Mempanel() const { return m_mempanel; }
    // The controls with a window of their own, in tab order: the arrow keys
    // cycle through them.
    const std::vector<QWidget*>& TabOrder() const { return m_tabOrder; }

private:
    BevelPanel* m_mempanel = nullptr;
    BevelPanel* m_resultPanel = nullptr;
    std::vector<KeyButton*> m_keys;
    std::map<Action, KeyButton*> m_keysByAction;
    PushKey* m_equals = nullptr;
    std::vector<QWidget*> m_tabOrder;
};

}  // namespace tabulo
