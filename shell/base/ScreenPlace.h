// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace tabulo {

// The least of a window, in both directions, that must show on one screen
// for the user to find it and grab it: about a key of the keypad. Less than
// that is a sliver along an edge.
constexpr int GrabSize = 24;
// Between a secondary window's frame and the main window's, at 100 %.
constexpr int BesideGap = 8;

// The screens' available areas now, the primary screen's first.
QList<QRect> AvailableAreas();

// A stored place brought within what X11 can place (16-bit coordinates):
// beyond it Qt's geometry arithmetic overflows.
QPoint WithinPlaceLimit(const QPoint& stored);
// Whether a room of that size holds a window of that size.
bool Holds(const QSize& room, const QSize& size);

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

// Where a secondary window of `frameSize` opens beside the main window's
// frame, on the screen's free area and never over that frame: right of it,
// else left, else below, else above, the first side with room for it, slid
// along that side as far as the area needs; else on the side where the most
// of it fits, made smaller but not below `minimum`; else, on a screen too
// small for both, right of it pushed onto the area. The sides first, as
// screens are wider than tall and the tape taller than the calculator;
// right and below first, where a page is read on. `gap` lies between the
// two frames.
QRect PlaceBeside(const QRect& mainFrame, const QSize& frameSize, const QSize& minimum,
                  const QRect& screen, int gap);

// How a window stands beside the main window's frame, edge to edge: on
// which side, how far from it (at most the gap), and how far along it from
// the main frame's top (left and right) or left (above and below).
struct Docking {
    enum class Side { Right, Left, Below, Above } Where;
    int Distance;
    int Along;
};

// The docking of a window's frame beside the main window's: where it lies
// at most `gap` from one of its sides and shares some of that side's length;
// none anywhere else.
std::optional<Docking> DockedBeside(const QRect& mainFrame, const QRect& frame, int gap);

// Where a docked window of `frameSize` goes when the main window's frame is
// now `mainFrame` (it moved, zoomed or changed its layout): on the same side
// at the same distance and place along it, slid along that side as far as
// the screen needs; where that side has no room for it any more, where
// PlaceBeside puts it. Never over the main window's frame, on a screen that
// holds both.
QRect FollowBeside(const QRect& mainFrame, const Docking& docking, const QSize& frameSize,
                   const QSize& minimum, const QRect& screen, int gap);

}  // namespace tabulo
