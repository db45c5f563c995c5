// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tabulo {

// Where Qt has no announcement of its own (before 6.8), the way a text is
// spoken: a hidden widget, in a hidden status bar of the main window, that
// the start-up's accessibility (app/Accessibility.h) presents as a
// notification whose name is the last text; each Show raises the event that
// screen readers speak for a notification that appears. (Qt 6.4 gives no
// object attributes, so no live region, and sends a name or description
// change with no text, which Orca 43 does not speak.)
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
