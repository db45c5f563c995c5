// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include "base/Zoom.h"

namespace tabulo {

// One ring of a bevelled border, `line` pixels thick inside `ring`: light
// from the top left, dark towards the bottom right for a raised look, the
// other way round for a lowered one. The edges are filled as rectangles,
// which the raster engine draws many times faster than lines through its
// stroker, to the same pixels; the bottom right edges, drawn last, take the
// two corners they share.
inline void DrawBevelRing(QPainter& painter, const QRect& ring, const QColor& topLeft,
                          const QColor& bottomRight, int line)
{
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), line), topLeft);
    painter.fillRect(QRect(ring.left(), ring.top(), line, ring.height()), topLeft);
    painter.fillRect(QRect(ring.left(), ring.bottom() + 1 - line, ring.width(), line),
                     bottomRight);
    painter.fillRect(QRect(ring.right() + 1 - line, ring.top(), line, ring.height()),
                     bottomRight);
}

// What lies inside the first `rings` rings of a frame drawn in `outer` at a
// zoom.
inline QRect InsideRings(const QRect& outer, const Zoom& zoom, int rings)
{
    const int inset = zoom.Length(rings);
    return outer.adjusted(inset, inset, -inset, -inset);
}

// Ring `ring` (0 the outermost) of a frame drawn inside `outer` at a zoom:
// from the zoomed edge of the ring to that of the next one.
inline void DrawZoomedRing(QPainter& painter, const QRect& outer, const Zoom& zoom, int ring,
                           const QColor& topLeft, const QColor& bottomRight)
{
    DrawBevelRing(painter, InsideRings(outer, zoom, ring), topLeft, bottomRight,
                  zoom.Length(ring + 1) - zoom.Length(ring));
}

}  // namespace tabulo
