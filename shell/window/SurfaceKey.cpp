// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SurfaceKey.h"

namespace tabulo {

SurfaceKey::SurfaceKey(const KeyRow& row, QWidget* parent) : KeyButton(row, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QRect SurfaceKey::ContentRect() const
{
    return rect().adjusted(2, 2, -2, -2);
}

void SurfaceKey::DrawFrame(QPainter& painter) const
{
    DrawBevel(painter, rect());
}

}  // namespace tabulo
