// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PushKey.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/ErrorReport.h"
#include "window/Bevel.h"

namespace tabulo {

PushKey::PushKey(const KeyRow& row, QWidget* parent) : KeyButton(row, parent)
{
    // Qt would give a click-focus widget the focus on any mouse button; only
    // the left button's click takes it here (see mousePressEvent).
    setFocusPolicy(Qt::NoFocus);
}

void PushKey::mousePressEvent(QMouseEvent* event)
{
    Guard([&] {
        if (event->button() == Qt::LeftButton)
            setFocus(Qt::MouseFocusReason);
        KeyButton::mousePressEvent(event);
    });
}

void PushKey::SetDefault(bool isDefault)
{
    m_default = isDefault;
    update();
}

QRect PushKey::ContentRect() const
{
    return InsideRings(rect(), Zoom(), m_default ? 3 : 2);
}

void PushKey::DrawFrame(QPainter& painter) const
{
    if (m_default)
        DrawZoomedRing(painter, rect(), Zoom(), 0, Colours().DarkShadow, Colours().DarkShadow);
    DrawBevel(painter, m_default ? 1 : 0);
    if (hasFocus()) {
        const int line = Zoom().Line() * Colours().FocusLines;
        QPen dots(Colours().Focus, line);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        // The pen straddles its path: half a line in, the dots lie inside.
        const qreal half = line / 2.0;
        painter.drawRect(QRectF(ContentRect()).adjusted(half, half, -half, -half));
    }
}

}  // namespace tabulo
