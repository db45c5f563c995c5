// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ActivationRecord.h"

#include <QGuiApplication>
#include <QWidget>

#include "base/ErrorReport.h"

namespace tabulo {
namespace {

// Menus and hints never hold the record, and a modal window hands it back
// to the window it was opened over, so it does not hold it either.
bool KeepsRecord(const QWindow& window)
{
    const Qt::WindowType type = window.type();
    return type != Qt::Popup && type != Qt::ToolTip && window.modality() == Qt::NonModal;
}

}  // namespace

ActivationRecord::ActivationRecord(QWidget& mainWindow, std::function<void()> activate)
    : QObject(&mainWindow), m_mainWindow(mainWindow), m_activate(std::move(activate))
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationRecord::FocusWindowChanged);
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
