// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/KeyboardFilter.h"

#include <QApplication>
#include <QKeyEvent>

#include <iterator>

#include "dialogs/ErrorReport.h"
#include "keyboard/KeyRoutes.h"
#include "window/EngineText.h"
#include "window/PushKey.h"

namespace tabulo {
namespace {

// The controls with a window, in tab order: the arrow keys cycle through them.
const char* const TabOrder[] = {"ResultPanel",  "Mempanel",         "EqualsButton",
                                "ClearButton", "ClearEntryButton", "ShowTrigButton"};

}  // namespace

KeyboardFilter::KeyboardFilter(QWidget& window, std::function<void(Action)> perform)
    : QObject(&window),
      m_window(window),
      m_perform(std::move(perform)),
      m_decimalComma(LocaleHasDecimalComma())
{
    // Key events go to the control with the focus before its window, so the
    // filter watches each control as well as the window itself.
    m_window.installEventFilter(this);
    for (QWidget* control : m_window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool KeyboardFilter::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // The pop-up menu is a child too, but a window of its own.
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
        m_perform(step.Performs);
        break;
    case KeyCommand::FocusTabStop:
        if (QWidget* equals = m_window.findChild<QWidget*>(QStringLiteral("EqualsButton")))
            equals->setFocus(Qt::TabFocusReason);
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
            m_perform(step.Performs);
        }
        break;
    }
}

void KeyboardFilter::CycleFocus(int step)
{
    constexpr int count = static_cast<int>(std::size(TabOrder));
    QWidget* focused = m_window.focusWidget();
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (focused && focused->objectName() == QLatin1String(TabOrder[i]))
            index = i;
    }
    if (index < 0)
        return;
    const int next = ((index + step) % count + count) % count;
    if (QWidget* target = m_window.findChild<QWidget*>(QLatin1String(TabOrder[next])))
        target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace tabulo
