// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tabulo {

class Notification;

// How urgently a screen reader should say a text: after what it is saying
// (a value), or at once (an error).
enum class Politeness { Polite, Assertive };

// What a screen reader should say of its own accord, from the main window:
// Qt's announcement where it has one (6.8 on), else a notification that
// appears (window/Notification.h).
class Announcement : public QObject {
    Q_OBJECT
public:
    explicit Announcement(QWidget& window);

    void Announce(const QString& text, Politeness politeness);

signals:
    // After each announcement. Lets a listener follow them where no screen
    // reader could (Qt raises accessibility events only while one listens).
    void Announced(const QString& text, tabulo::Politeness politeness);

private:
    QWidget& m_window;
    // The hidden notification, where Qt has no announcement, from the first
    // text on; else null.
    Notification* m_notification = nullptr;
};

}  // namespace tabulo
