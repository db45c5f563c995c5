// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ActivationRecord.h"

#include <QGuiApplication>
#include <QWidget>

#include "base/ErrorReport.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {

ActivationRecord::ActivationRecord(QWidget& mainWindow, const TapeKeeper* tape,
                                   std::function<void()> activate)
    : QObject(&mainWindow), m_mainWindow(mainWindow), m_tape(tape), m_activate(std::move(activate))
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationRecord::FocusWindowChanged);
}

// Menus and hints never hold the record, and a modal window hands it back
// to the window it was opened over, so it does not hold it either. The tape
// is where the user looks while calculating: a visit to it is no visit
// elsewhere.
bool ActivationRecord::KeepsRecord(const QWindow& window) const
{
    const Qt::WindowType type = window.type();
    if (type == Qt::Popup || type == Qt::ToolTip || window.modality() != Qt::NonModal)
        return false;
    const TapeWindow* tapeWindow = m_tape ? m_tape->Window() : nullptr;
    return !tapeWindow || tapeWindow->windowHandle() != &window;
}

void ActivationRecord::FocusWindowChanged(QWindow* window)
{
    Guard([&] {
        if (!window || !KeepsRecord(*window))
            return;  // another application, or a window that hands the focus back
        const bool isMain = window == m_mainWindow.windowHandle();
        const bool cameFromElsewhere = m_last != window;
        m_last = window;
        if (isMain && cameFromElsewhere)
            m_activate();
    });
}

}  // namespace tabulo
