// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SurfaceKey.h"

namespace tabulo {

SurfaceKey::SurfaceKey(const KeyRow& row, QWidget* parent) : KeyButton(row, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QRect SurfaceKey::ContentRect() const
{
    const int frame = Zoom().Length(2);
    return rect().adjusted(frame, frame, -frame, -frame);
}

void SurfaceKey::DrawFrame(QPainter& painter) const
{
    DrawBevel(painter, 0);
}

}  // namespace tabulo
