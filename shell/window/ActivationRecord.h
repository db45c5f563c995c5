// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

class QWidget;

namespace tabulo {

class TapeKeeper;

// The record of the program's last focused window. The main window's
// activation runs only when the focus comes into it while the record names
// another window or none: at its first showing and when coming back from the
// Instructions window, but not after the About box, an error box, the
// pop-up menu or the Tape window, nor after another application or a
// minimise.
class ActivationRecord : public QObject {
    Q_OBJECT
public:
    // The Tape window, once `tape` (if any) has built it, never holds the record.
    ActivationRecord(QWidget& mainWindow, const TapeKeeper* tape, std::function<void()> activate);

    // The window the record names; null until the first focus.
    QWindow* LastFocused() const { return m_last; }

public slots:
    void FocusWindowChanged(QWindow* window);

private:
    bool KeepsRecord(const QWindow& window) const;

    QWidget& m_mainWindow;
    const TapeKeeper* m_tape;
    std::function<void()> m_activate;
    QPointer<QWindow> m_last;
};

}  // namespace tabulo
