// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SurfaceKey.h"

#include "window/Bevel.h"

namespace tabulo {

SurfaceKey::SurfaceKey(const KeyRow& row, QWidget* parent) : KeyButton(row, parent)
{
    // Set after KeyButton's constructor, so it replaces any policy chosen there; NoFocus refuses
    // the Tab key as well as clicks.
    setFocusPolicy(Qt::NoFocus);
}

QRect SurfaceKey::ContentRect() const
{
    return InsideRings(rect(), Zoom(), 2);
}

void SurfaceKey::DrawFrame(QPainter& painter) const
{
    DrawBevel(painter, 0);
}

}  // namespace tabulo
