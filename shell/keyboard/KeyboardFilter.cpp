// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/KeyboardFilter.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

#include "base/EngineText.h"
#include "base/ErrorReport.h"
#include "keyboard/KeyRoutes.h"
#include "window/PushKey.h"
#include "window/TCalcul.h"

namespace tabulo {

KeyboardFilter::KeyboardFilter(TCalcul& window)
    : QObject(&window), m_window(window), m_decimalComma(LocaleHasDecimalComma())
{
    // Key events go to the widget with the focus before its window. Watching
    // them for the whole application takes in every widget of the window,
    // those it gains later too, at the cost of a look at each event's type.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardFilter::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // The other windows' keys are theirs; the pop-up menu is a child of the
    // window, but a window of its own.
    if (!receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != &m_window)
        return false;
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    KeyInput input;
    input.Release = type == QEvent::KeyRelease;
    input.Key = key.key();
    input.Text = key.text();
    input.Modifiers = key.modifiers();
    input.NativeScanCode = key.nativeScanCode();
    input.AutoRepeat = key.isAutoRepeat();
    input.DecimalComma = m_decimalComma;
    if (const PushKey* focused = qobject_cast<const PushKey*>(QApplication::focusWidget());
        focused && focused->window() == &m_window)
        input.FocusedPushKey = focused->TableRow().Performs;
    Guard([&] {
        for (const KeyStep& step : RouteKey(input))
            Apply(step);
    });
    return true;
}

void KeyboardFilter::Apply(const KeyStep& step)
{
    PushKey* focused = qobject_cast<PushKey*>(QApplication::focusWidget());
    switch (step.Command) {
    case KeyCommand::Perform:
        m_window.Perform(step.Performs);
        break;
    case KeyCommand::FocusTabStop:
        m_window.EqualsButton()->setFocus(Qt::TabFocusReason);
        break;
    case KeyCommand::FocusPrevious:
        CycleFocus(-1);
        break;
    case KeyCommand::FocusNext:
        CycleFocus(+1);
        break;
    case KeyCommand::HoldDown:
        if (focused)
            focused->setDown(true);
        break;
    case KeyCommand::LetGo:
        if (focused && focused->isDown()) {
            focused->setDown(false);
            m_window.Perform(step.Performs);
        }
        break;
    }
}

void KeyboardFilter::CycleFocus(int step)
{
    const std::vector<QWidget*>& order = m_window.TabOrder();
    const auto focused = std::find(order.begin(), order.end(), m_window.focusWidget());
    if (focused == order.end())
        return;
    const int count = static_cast<int>(order.size());
    const int index = static_cast<int>(focused - order.begin());
    order[((index + step) % count + count) % count]->setFocus(
        step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace tabulo
