// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

#include "settings/PlaceLimit.h"

namespace tabulo {
namespace {

// Works out where windows go, by rectangle arithmetic on the areas it is given; only
// AvailableAreas asks Qt for the screens. A restored window keeps its place if enough of it shows,
// else moves the shortest way onto an area. A secondary window goes into the room left on one side
// of the main window: PlaceBeside picks the side, DockedBeside records how a window stands there,
// and FollowBeside turns that record back into a place. QRect's right() and bottom() are the last
// pixels inside, hence the ones added and subtracted.
bool Grabbable(const QRect& window, const QRect& area)
{
    const QRect shown = window.intersected(area);
    return shown.width() >= GrabSize && shown.height() >= GrabSize;
}

// The window's coordinate on one axis moved just far enough to lie in the
// area's span, or the span's start when the window is longer.
int IntoSpan(int start, int length, int spanStart, int spanLength)
{
    // The max comes last, so that the span's start wins when the window is too long. In a span of
    // 0 to 1000, start 900 with length 200 gives 800; with length 1200 the min gives -200 and the
    // max 0.
    return std::max(spanStart, std::min(start, spanStart + spanLength - length));
}

// Zero for a point inside the area: the point is treated as a window one pixel long, and what
// IntoSpan would move it by is its distance on that axis. In 64 bits, as the squares can outgrow
// an int.
qint64 SquaredDistance(const QPoint& point, const QRect& area)
{
    const qint64 dx = point.x() - IntoSpan(point.x(), 1, area.x(), area.width());
    const qint64 dy = point.y() - IntoSpan(point.y(), 1, area.y(), area.height());
    return dx * dx + dy * dy;
}

// The area that holds the point, else the nearest; the first of equally near.
const QRect* AreaNearest(const QPoint& point, const QList<QRect>& areas)
{
    // min_element returns the first of equal elements, and the end for an empty list, which
    // becomes a null pointer.
    const auto nearest = std::min_element(
        areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
            return SquaredDistance(point, a) < SquaredDistance(point, b);
        });
    return nearest == areas.end() ? nullptr : &*nearest;
}

}  // namespace

QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

bool Holds(const QSize& room, const QSize& size)
{
    return room.width() >= size.width() && room.height() >= size.height();
}

QPoint WithinPlaceLimit(const QPoint& stored)
{
    return QPoint(std::clamp(stored.x(), -PlaceLimit, PlaceLimit),
                  std::clamp(stored.y(), -PlaceLimit, PlaceLimit));
}

QPoint PlaceOnScreens(const QRect& window, const QList<QRect>& availableAreas)
{
    // One area must show the whole grab size by itself; slivers on two neighbouring screens do not
    // add up.
    if (std::any_of(availableAreas.begin(), availableAreas.end(),
                    [&](const QRect& area) { return Grabbable(window, area); }))
        return window.topLeft();
    return NearestFullyOn(window, availableAreas);
}

QPoint NearestFullyOn(const QRect& window, const QList<QRect>& availableAreas)
{
    QPoint nearest = window.topLeft();
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    // The first of equally near places: Qt lists the primary screen first.
    for (const QRect& area : availableAreas) {
        const QPoint place(IntoSpan(window.x(), window.width(), area.x(), area.width()),
                           IntoSpan(window.y(), window.height(), area.y(), area.height()));
        const qint64 dx = place.x() - window.x();
        const qint64 dy = place.y() - window.y();
        if (dx * dx + dy * dy < nearestDistance) {
            nearest = place;
            nearestDistance = dx * dx + dy * dy;
        }
    }
    return nearest;
}

QRect StoredPlaceOnScreens(const QRect& stored, const QSize& frame, const QSize& minimum,
                           const QList<QRect>& availableAreas)
{
    // Clamped before anything else, as all the arithmetic below starts from this corner.
    const QPoint corner = WithinPlaceLimit(stored.topLeft());
    QSize inner = stored.size();
    if (const QRect* area = AreaNearest(corner, availableAreas))
        inner = inner.boundedTo(area->size() - frame);
    // After the bound by the area, so that the minimum wins on a screen too small for it.
    inner = inner.expandedTo(minimum);
    // The place is found for the whole frame, but the result pairs the frame's corner with the
    // inner size.
    return QRect(PlaceOnScreens(QRect(corner, inner + frame), availableAreas), inner);
}

namespace {

// The room on one side of the main window's frame, the whole screen's length
// along it, and where a window of `frameSize` would stand in it `distance`
// away, `along` from the frame's top or left, before it slides along that
// side.
struct SideRoom {
    QRect Room;
    QPoint Start;
};

// With a main frame at left 100 and 200 wide, right() is 299: at distance 8 the room on the right
// starts at 308. On the left the room ends at 91, and a window 50 wide starts at 42, so that its
// last pixel is 91 too.
SideRoom RoomBeside(const QRect& main, Docking::Side side, int distance, int along,
                    const QSize& frameSize, const QRect& screen)
{
    switch (side) {
    case Docking::Side::Right:
        return {QRect(QPoint(main.right() + 1 + distance, screen.top()), screen.bottomRight()),
                {main.right() + 1 + distance, main.top() + along}};
    case Docking::Side::Left:
        return {QRect(screen.topLeft(), QPoint(main.left() - 1 - distance, screen.bottom())),
                {main.left() - distance - frameSize.width(), main.top() + along}};
    case Docking::Side::Below:
        return {QRect(QPoint(screen.left(), main.bottom() + 1 + distance), screen.bottomRight()),
                {main.left() + along, main.bottom() + 1 + distance}};
    case Docking::Side::Above: break;
    }
    return {QRect(screen.topLeft(), QPoint(screen.right(), main.top() - 1 - distance)),
            {main.left() + along, main.top() - distance - frameSize.height()}};
}

// The sides in the order a window opens on them.
constexpr Docking::Side Sides[] = {Docking::Side::Right, Docking::Side::Left,
                                   Docking::Side::Below, Docking::Side::Above};

QPoint Slid(const SideRoom& side, const QSize& size)
{
    // Start already touches the room's edge facing the main window, so a window that fits the room
    // moves only along the side, never nearer or farther.
    return NearestFullyOn(QRect(side.Start, size), {side.Room});
}

}  // namespace

QRect PlaceBeside(const QRect& mainFrame, const QSize& frameSize, const QSize& minimum,
                  const QRect& screen, int gap)
{
    const QPoint right(mainFrame.right() + 1 + gap, mainFrame.top());
    // Without a screen area there is no room to measure: the window goes to the right, unclipped.
    if (screen.isEmpty())
        return QRect(right, frameSize);
    for (const Docking::Side side : Sides) {
        const SideRoom room = RoomBeside(mainFrame, side, gap, 0, frameSize, screen);
        if (Holds(room.Room.size(), frameSize))
            return QRect(Slid(room, frameSize), frameSize);
    }
    // No side holds the whole window: the roomiest, the window made smaller.
    QRect best;
    for (const Docking::Side side : Sides) {
        // Width and height are cut separately: a 300 × 400 window in a 200 × 900 room becomes 200
        // × 400. The room's size does not depend on the window, but its start on the left and
        // above does, so RoomBeside is asked again with the cut size.
        const QSize size = frameSize.boundedTo(
            RoomBeside(mainFrame, side, gap, 0, frameSize, screen).Room.size());
        // Where the smaller window starts on that side.
        const SideRoom room = RoomBeside(mainFrame, side, gap, 0, size, screen);
        // Compared by area, strictly, so that of equal sides the earlier in Sides stays.
        if (Holds(size, minimum) && size.width() * size.height() > best.width() * best.height())
            best = QRect(Slid(room, size), size);
    }
    if (!best.isEmpty())
        return best;
    // Too small a screen for both: over the main window, but on the screen.
    return QRect(NearestFullyOn(QRect(right, frameSize), {screen}), frameSize);
}

std::optional<Docking> DockedBeside(const QRect& mainFrame, const QRect& frame, int gap)
{
    // Both ends are inclusive: one shared row of pixels is enough.
    const bool besideRows = frame.top() <= mainFrame.bottom() && frame.bottom() >= mainFrame.top();
    const bool besideColumns =
        frame.left() <= mainFrame.right() && frame.right() >= mainFrame.left();
    // Distance counts the free pixels between the two edges: 0 when they touch, negative when the
    // window reaches over that edge.
    const struct {
        Docking::Side Where;
        bool Shares;
        int Distance;
        int Along;
    } sides[] = {
        {Docking::Side::Right, besideRows, frame.left() - mainFrame.right() - 1,
         frame.top() - mainFrame.top()},
        {Docking::Side::Left, besideRows, mainFrame.left() - frame.right() - 1,
         frame.top() - mainFrame.top()},
        {Docking::Side::Below, besideColumns, frame.top() - mainFrame.bottom() - 1,
         frame.left() - mainFrame.left()},
        {Docking::Side::Above, besideColumns, mainFrame.top() - frame.bottom() - 1,
         frame.left() - mainFrame.left()},
    };
    for (const auto& side : sides) {
        // At most one side can match, since a window wholly right or left of the main frame shares
        // no columns with it, and one below or above no rows. A window off a corner shares neither
        // and is not docked.
        if (side.Shares && side.Distance >= 0 && side.Distance <= gap)
            return Docking{side.Where, side.Distance, side.Along};
    }
    return std::nullopt;
}

QRect FollowBeside(const QRect& mainFrame, const Docking& docking, const QSize& frameSize,
                   const QSize& minimum, const QRect& screen, int gap)
{
    const SideRoom side = RoomBeside(mainFrame, docking.Where, docking.Distance, docking.Along,
                                     frameSize, screen);
    // Start does not depend on the screen, so it holds even when the area is empty and Room means
    // nothing.
    if (screen.isEmpty())
        return QRect(side.Start, frameSize);
    if (Holds(side.Room.size(), frameSize))
        return QRect(Slid(side, frameSize), frameSize);
    // The docked distance and offset are dropped here: the window starts afresh at the full gap,
    // perhaps on another side or smaller.
    return PlaceBeside(mainFrame, frameSize, minimum, screen, gap);
}

}  // namespace tabulo
