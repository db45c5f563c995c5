// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace tabulo {

// The light button face and its bevel that the key and panel caption colours
// were chosen for. The main window always draws in these, whatever the
// desktop's palette: black, blue or purple captions on a dark face would be
// unreadable.
namespace ClassicColour {
inline const QColor Face(240, 240, 240);
inline const QColor Highlight(255, 255, 255);
inline const QColor Shadow(160, 160, 160);
inline const QColor DarkShadow(105, 105, 105);
inline const QColor Text(0, 0, 0);
}  // namespace ClassicColour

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
