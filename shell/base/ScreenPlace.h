// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tabulo {

// The least of a window, in both directions, that must show on one screen
// for the user to find it and grab it: about a key of the keypad. Less than
// that is a sliver along an edge.
constexpr int GrabSize = 24;

// The screens' available areas now, the primary screen's first.
QList<QRect> AvailableAreas();

// A stored place brought within what X11 can place (16-bit coordinates):
// beyond it Qt's geometry arithmetic overflows.
QPoint WithinPlaceLimit(const QPoint& stored);

// Where a window stored at `window` opens, given the screens' available
// areas: where it was stored when at least GrabSize × GrabSize of it shows on
// one of them, else NearestFullyOn. With no screens, where it was stored.
QPoint PlaceOnScreens(const QRect& window, const QList<QRect>& availableAreas);

// The nearest place where the window lies fully on one of the areas (at an
// area's top-left corner where the window is larger); with no areas, where
// it is.
QPoint NearestFullyOn(const QRect& window, const QList<QRect>& availableAreas);

// A resizable window stored with its frame's place and its inner size, as it
// opens: the size at least `minimum` and at most what the area nearest to the
// stored corner holds with the frame (`frame`: the frame's size less the
// inner size), the place by the rules of PlaceOnScreens.
QRect StoredPlaceOnScreens(const QRect& stored, const QSize& frame, const QSize& minimum,
                           const QList<QRect>& availableAreas);

}  // namespace tabulo
