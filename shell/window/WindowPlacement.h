// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QScreen;
class QSize;
class QWidget;

namespace tabulo {

// The main window's place on the screens: where it opens from the stored
// place, its frame brought onto the screen once the window manager has
// framed it, the whole window kept on its screen when it grows, and the
// place the settings keep. Where the platform does not let a program place
// its windows (`placesOwnWindows` false) it never moves the window, and the
// stored place is written back unchanged. The geometry is ScreenPlace's.
class WindowPlacement {
public:
    // The window outlives its placement.
    WindowPlacement(QWidget& window, bool placesOwnWindows);

    // Left and Top as read from the settings.
    void SetStoredPlace(const QPoint& place) { m_stored = place; }
    // Moves the window to the stored place where a grip of it shows on a
    // screen; a place off every screen (one unplugged since, a hand-edited
    // file) comes back onto the nearest.
    void PlaceAtStart();
    // The window was shown; the place is the user's from now on.
    void Shown() { m_shown = true; }
    bool WasShown() const { return m_shown; }
    // After each move of the window: a place brought onto a screen at the
    // start was fitted to the window alone, and its frame is fitted too as
    // soon as the window manager has added it.
    void Moved();
    // After a change of size (a zoom, the other layout): the whole window on
    // its own screen again, its corner moved no further than needed.
    void KeepOnScreen();

    // The window's screen, or before the first showing the one where it
    // will stand; null where Qt knows no screen.
    const QScreen* Screen() const;
    // Whether the window with this client size, and its frame once known,
    // fits the available area of that screen.
    bool Holds(const QSize& clientSize) const;
    // What the settings keep: where the window is, or the stored place
    // where the platform places it.
    QPoint SavedPlace() const;

private:
    QWidget& m_window;
    const bool m_placesOwnWindows;
    QPoint m_stored;
    bool m_mended = false;  // brought onto a screen, frame not yet fitted
    bool m_shown = false;   // the window was shown once
};

}  // namespace tabulo
