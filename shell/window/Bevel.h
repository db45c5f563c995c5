// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace tabulo {

// One ring of a bevelled border: light from the top left, dark towards the
// bottom right for a raised look, the other way round for a lowered one.
inline void DrawBevelRing(QPainter& painter, const QRect& ring, const QColor& topLeft,
                          const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(ring.topLeft(), ring.topRight());
    painter.drawLine(ring.topLeft(), ring.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(ring.bottomLeft(), ring.bottomRight());
    painter.drawLine(ring.topRight(), ring.bottomRight());
}

}  // namespace tabulo
