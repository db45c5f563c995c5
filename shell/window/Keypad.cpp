// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Keypad.h"

#include <QWidget>

#include "DisplayTexts.h"
#include "base/ErrorReport.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/KeyTable.h"
#include "window/PushKey.h"
#include "window/SchemeColours.h"
#include "window/SurfaceKey.h"

namespace tabulo {
namespace {

// Builds the two panels and the keys on the window and turns clicks on them into calls of one
// callback with an Action. The keys are kept twice, in table order for zoom and colour changes and
// by action for lookup. The lookup works only once the loop over the table has run, so the equals
// key and the tab order are set up after it.
const char* const MempanelHint =
    QT_TRANSLATE_NOOP("tabulo::Keypad", "Double click toggles show operator");

}  // namespace

Keypad::Keypad(QWidget& window, const std::function<void(Action)>& perform)
{
    m_mempanel = new BevelPanel("Mempanel", QRect(8, 4, 20, 17), Qt::AlignCenter,
                                &SchemeColours::IndicatorText, &window);
    m_mempanel->setToolTip(tr(MempanelHint));
    m_resultPanel = new BevelPanel("ResultPanel", QRect(29, 4, 114, 17),
                                   Qt::AlignRight | Qt::AlignVCenter, &SchemeColours::DisplayText,
                                   &window);
    m_resultPanel->SetCaption(QLatin1String(FirstDisplayText));
    QObject::connect(m_mempanel, &BevelPanel::DoubleClicked, &window,
                     [perform] { Guard([&] { perform(Action::EchoOperator); }); });
    // The tape within the mouse's reach, as Ctrl+T is the keyboard's.
    QObject::connect(m_resultPanel, &BevelPanel::DoubleClicked, &window,
                     [perform] { Guard([&] { perform(Action::SwitchTape); }); });
    QObject::connect(m_resultPanel, &BevelPanel::MiddleClicked, &window,
                     [perform] { Guard([&] { perform(Action::PasteSelection); }); });

    for (const KeyRow& row : KeyTable()) {
        KeyButton* key = nullptr;
        if (row.Kind == KeyKind::Push)
            key = new PushKey(row, &window);
        else
            key = new SurfaceKey(row, &window);
        // The callback is copied, since the constructor's parameter may not outlive the call. The
        // row is captured by reference, which stays valid after the loop because it refers to the
        // static table's own element.
        QObject::connect(key, &KeyButton::clicked, &window,
                         [perform, &row] { Guard([&] { perform(row.Performs); }); });
        m_keys.push_back(key);
        m_keysByAction[row.Performs] = key;
    }
    // The cast holds because the table gives Equals the Push kind, so the loop built a PushKey for
    // it.
    m_equals = static_cast<PushKey*>(Key(Action::Equals));
    m_equals->SetDefault(true);
    // Replaces the NoFocus policy from PushKey's constructor, so it has to come after the key is
    // built.
    m_equals->setFocusPolicy(Qt::TabFocus);  // the only tab stop
    m_equals->setFocus(Qt::OtherFocusReason);
    m_tabOrder = {m_resultPanel, m_mempanel, m_equals, Key(Action::Clear),
                  Key(Action::ClearEntry), Key(Action::SwitchLayout)};
}

void Keypad::SetZoom(Zoom zoom)
{
    m_mempanel->SetZoom(zoom);
    m_resultPanel->SetZoom(zoom);
    for (KeyButton* key : m_keys)
        key->SetZoom(zoom);
}

void Keypad::SetScheme(ColourScheme scheme)
{
    const SchemeColours& colours = ColoursOf(scheme);
    m_mempanel->SetColours(colours);
    m_resultPanel->SetColours(colours);
    for (KeyButton* key : m_keys)
        key->SetColours(colours);
}

KeyButton* Keypad::Key(Action action) const
{
    // Uses find rather than operator[], which would insert a null entry for an unknown action and
    // cannot be called in a const method.
    const auto found = m_keysByAction.find(action);
    return found == m_keysByAction.end() ? nullptr : found->second;
}

}  // namespace tabulo
