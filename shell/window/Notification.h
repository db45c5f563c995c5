// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tabulo {

// Where Qt has no announcement of its own (before 6.8), the way a text is
// spoken: a hidden child of the main window that the start-up's
// accessibility (app/Accessibility.h) presents as a notification whose name
// is the last text; each Show raises the event that screen readers speak for
// a notification that appears. (A name or description change on the focused
// key would be quieter, but Qt 6.4 sends those changes with no text, and
// Orca 43 then says nothing.)
class Notification : public QWidget {
    Q_OBJECT
public:
    explicit Notification(QWidget* parent);

    const QString& Text() const { return m_text; }
    void Show(const QString& text);

private:
    QString m_text;
};

}  // namespace tabulo
