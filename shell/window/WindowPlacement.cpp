// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/ScreenPlace.h"

namespace tabulo {

WindowPlacement::WindowPlacement(QWidget& window, bool placesOwnWindows)
    : m_window(window), m_placesOwnWindows(placesOwnWindows)
{
}

void WindowPlacement::PlaceAtStart()
{
    // The compositor places the window; the place it reports is made up.
    if (!m_placesOwnWindows)
        return;
    const QPoint stored = WithinPlaceLimit(m_stored);
    const QPoint place = PlaceOnScreens(QRect(stored, m_window.size()), AvailableAreas());
    m_mended = place != stored;
    m_window.move(place);
}

void WindowPlacement::Moved()
{
    const QRect frame = m_window.frameGeometry();
    if (!m_mended || frame.size() == m_window.size())
        return;
    m_mended = false;
    m_window.move(NearestFullyOn(frame, AvailableAreas()));
}

void WindowPlacement::KeepOnScreen()
{
    // Before the first showing the stored place is still to be fitted
    // (PlaceAtStart); a window the compositor places is never moved.
    const QScreen* screen = m_window.screen();
    if (!m_shown || !m_placesOwnWindows || !screen)
        return;
    const QPoint onScreen = NearestFullyOn(m_window.frameGeometry(), {screen->availableGeometry()});
    if (onScreen != m_window.pos())
        m_window.move(onScreen);
}

const QScreen* WindowPlacement::Screen() const
{
    if (!m_shown && m_placesOwnWindows) {
        if (const QScreen* stored = QGuiApplication::screenAt(m_stored))
            return stored;
    }
    return m_window.screen();
}

bool WindowPlacement::Holds(const QSize& clientSize) const
{
    const QScreen* screen = Screen();
    if (!screen)
        return true;
    // Before the first showing the frame is not known yet: the client area alone.
    const QSize needed = clientSize + m_window.frameGeometry().size() - m_window.size();
    return tabulo::Holds(screen->availableGeometry().size(), needed);
}

QPoint WindowPlacement::SavedPlace() const
{
    return m_placesOwnWindows ? m_window.pos() : m_stored;
}

}  // namespace tabulo
