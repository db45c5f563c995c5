// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Announcement.h"

#include <QAccessible>

namespace tabulo {

Announcement::Announcement(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::Announce(const QString& text)
{
    m_text = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(m_text);
}

}  // namespace tabulo
