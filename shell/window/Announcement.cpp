// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Announcement.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QStatusBar>

#include "window/Notification.h"
#endif

namespace tabulo {

Announcement::Announcement(QWidget& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("Announcement"));
}

void Announcement::Announce(const QString& text, Politeness politeness)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&m_window, text);
    event.setPoliteness(politeness == Politeness::Assertive
                            ? QAccessible::AnnouncementPoliteness::Assertive
                            : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Made at the first text, not at start, where a status bar and its
    // size grip would cost the first paint. Orca speaks a notification
    // inside a status bar by its text alone, without the word
    // "notification" before it.
    if (!m_notification) {
        auto* statusBar = new QStatusBar(&m_window);
        statusBar->hide();
        m_notification = new Notification(statusBar);
    }
    // A notification has no urgency of its own: screen readers speak it as
    // it appears.
    m_notification->Show(text);
#endif
    emit Announced(text, politeness);
}

}  // namespace tabulo
