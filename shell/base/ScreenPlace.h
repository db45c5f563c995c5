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
// one of them, else NearestFullyOn. With no screens, where it was stored.
QPoint PlaceOnScreens(const QRect& window, const QList<QRect>& availableAreas);

// The nearest place where the window lies fully on one of the areas (at an
// area's top-left corner where the window is larger); with no areas, where
// it is.
QPoint NearestFullyOn(const QRect& window, const QList<QRect>& availableAreas);

}  // namespace tabulo
