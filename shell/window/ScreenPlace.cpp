// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScreenPlace.h"

#include <algorithm>
#include <limits>

namespace tabulo {
namespace {

bool Grabbable(const QRect& window, const QRect& area)
{
    const QRect shown = window.intersected(area);
    return shown.width() >= GrabSize && shown.height() >= GrabSize;
}

// How far apart two rectangles are, squared; 0 when they touch or overlap.
qint64 GapSquared(const QRect& a, const QRect& b)
{
    const qint64 dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const qint64 dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx * dx + dy * dy;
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
    if (availableAreas.isEmpty() ||
        std::any_of(availableAreas.begin(), availableAreas.end(),
                    [&](const QRect& area) { return Grabbable(window, area); }))
        return window.topLeft();
    // The first of equally near screens: Qt lists the primary one first.
    const QRect* nearest = &availableAreas.front();
    qint64 nearestGap = std::numeric_limits<qint64>::max();
    for (const QRect& area : availableAreas) {
        const qint64 gap = GapSquared(window, area);
        if (gap < nearestGap) {
            nearest = &area;
            nearestGap = gap;
        }
    }
    return QPoint(IntoSpan(window.x(), window.width(), nearest->x(), nearest->width()),
                  IntoSpan(window.y(), window.height(), nearest->y(), nearest->height()));
}

}  // namespace tabulo
