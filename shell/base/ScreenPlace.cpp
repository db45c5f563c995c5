// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ScreenPlace.h"

#include <algorithm>
#include <limits>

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

}  // namespace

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

}  // namespace tabulo
