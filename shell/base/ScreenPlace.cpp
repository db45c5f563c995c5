// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

#include "settings/PlaceLimit.h"

namespace tabulo {
namespace {

bool Grabbable(const QRect& window, const QRect& area)
{
    const QRect shown = window.intersected(area);
    return shown.width() >= GrabSize && shown.height() >= GrabSize;
}

// The window's coordinate on one axis moved just far enough to lie in the
// area's span, or the span's start when the window is longer.
int IntoSpan(int start, int length, int spanStart, int spanLength)
{
    return std::max(spanStart, std::min(start, spanStart + spanLength - length));
}

qint64 SquaredDistance(const QPoint& point, const QRect& area)
{
    const qint64 dx = point.x() - IntoSpan(point.x(), 1, area.x(), area.width());
    const qint64 dy = point.y() - IntoSpan(point.y(), 1, area.y(), area.height());
    return dx * dx + dy * dy;
}

// The area that holds the point, else the nearest; the first of equally near.
const QRect* AreaNearest(const QPoint& point, const QList<QRect>& areas)
{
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

QPoint WithinPlaceLimit(const QPoint& stored)
{
    return QPoint(std::clamp(stored.x(), -PlaceLimit, PlaceLimit),
                  std::clamp(stored.y(), -PlaceLimit, PlaceLimit));
}

QPoint PlaceOnScreens(const QRect& window, const QList<QRect>& availableAreas)
{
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
    const QPoint corner = WithinPlaceLimit(stored.topLeft());
    QSize inner = stored.size();
    if (const QRect* area = AreaNearest(corner, availableAreas))
        inner = inner.boundedTo(area->size() - frame);
    inner = inner.expandedTo(minimum);
    return QRect(PlaceOnScreens(QRect(corner, inner + frame), availableAreas), inner);
}

QRect PlaceBeside(const QRect& mainFrame, const QSize& frameSize, const QSize& minimum,
                  const QRect& screen)
{
    // Between the two frames.
    constexpr int Gap = 8;
    const QPoint right(mainFrame.right() + 1 + Gap, mainFrame.top());
    if (screen.isEmpty())
        return QRect(right, frameSize);
    // The room on each side, the whole screen's length along it, and where
    // the window would stand in it before it slides along that side.
    const struct {
        QRect Room;
        QPoint Start;
    } sides[] = {
        {QRect(QPoint(right.x(), screen.top()), screen.bottomRight()), right},
        {QRect(screen.topLeft(), QPoint(mainFrame.left() - 1 - Gap, screen.bottom())),
         {mainFrame.left() - Gap - frameSize.width(), mainFrame.top()}},
        {QRect(QPoint(screen.left(), mainFrame.bottom() + 1 + Gap), screen.bottomRight()),
         {mainFrame.left(), mainFrame.bottom() + 1 + Gap}},
        {QRect(screen.topLeft(), QPoint(screen.right(), mainFrame.top() - 1 - Gap)),
         {mainFrame.left(), mainFrame.top() - Gap - frameSize.height()}},
    };
    const auto slid = [](const QPoint& start, const QSize& size, const QRect& room) {
        return NearestFullyOn(QRect(start, size), {room});
    };
    for (const auto& side : sides) {
        if (side.Room.width() >= frameSize.width() && side.Room.height() >= frameSize.height())
            return QRect(slid(side.Start, frameSize, side.Room), frameSize);
    }
    // No side holds the whole window: the roomiest, the window made smaller.
    QRect best;
    for (const auto& side : sides) {
        const QSize size = frameSize.boundedTo(side.Room.size());
        if (size.width() >= minimum.width() && size.height() >= minimum.height() &&
            size.width() * size.height() > best.width() * best.height())
            best = QRect(slid(side.Start, size, side.Room), size);
    }
    if (!best.isEmpty())
        return best;
    // Too small a screen for both: over the main window, but on the screen.
    return QRect(NearestFullyOn(QRect(right, frameSize), {screen}), frameSize);
}

}  // namespace tabulo
