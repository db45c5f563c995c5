// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace tabulo {

// The least of a window, in both directions, that must show on one screen
// for the user to find it and grab it: about a key of the keypad. Less than
// that is a sliver along an edge.
constexpr int GrabSize = 24;

// Where a window stored at `window` opens, given the screens' available
// areas: where it was stored when at least GrabSize × GrabSize of it shows on
// one of them, else the nearest place fully on the nearest one (its top-left
// corner when the window is larger than the area). With no screens, where it
// was stored.
QPoint PlaceOnScreens(const QRect& window, const QList<QRect>& availableAreas);

}  // namespace tabulo
