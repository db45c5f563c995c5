// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Notification.h"

#include <QAccessible>

namespace tabulo {

// Keeps the latest text and raises the accessibility show event by hand, as the widget itself
// stays hidden.
Notification::Notification(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Notification"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Notification::Show(const QString& text)
{
    // Stored before the event, so that a listener asking for the text gets the new one.
    m_text = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace tabulo
