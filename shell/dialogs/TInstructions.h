// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "base/Zoom.h"

class QPlainTextEdit;
class QMoveEvent;
class QShowEvent;

namespace tabulo {

// The help text window: modeless, resizable, shown from the pop-up menu.
// Closing it only hides it, so that the next showing finds its size, place
// and scroll position as they were left.
class TInstructions : public QWidget {
    Q_OBJECT
public:
    explicit TInstructions(QWidget* parent = nullptr);

    // The help text, as the window shows it.
    static QString HelpText();

    // The text follows the main window's zoom; the window keeps its size.
    void SetZoom(Zoom zoom);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Sets the inner size so that the frame comes to the first outer size;
    // false while the window manager has not yet told the frame.
    bool FitOuterSize();

    QPlainTextEdit* m_memo;
    bool m_shownBefore = false;
    bool m_fitPending = false;
};

}  // namespace tabulo
