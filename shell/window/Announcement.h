// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tabulo {

// What a screen reader should say of its own accord: every new display text.
// A hidden child of the main window; the start-up's accessibility
// (app/Accessibility.h) presents it as a notification whose name is the
// last text, and each Announce raises the event that screen readers speak
// for a notification that appears. (A name or description change on the
// focused key would be the plain way, but Qt 6.4 sends those changes with no
// text, and Orca 43 then says nothing.)
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    const QString& Text() const { return m_text; }
    void Announce(const QString& text);

signals:
    // After each announcement. Lets a listener follow them where no screen
    // reader could (Qt raises accessibility events only while one listens).
    void Announced(const QString& text);

private:
    QString m_text;
};

}  // namespace tabulo
