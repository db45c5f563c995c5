// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PushKey.h"

#include <QMouseEvent>
#include <QPainter>

#include "dialogs/ErrorReport.h"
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
    const int frame = (m_default ? 3 : 2) * Line();
    return rect().adjusted(frame, frame, -frame, -frame);
}

void PushKey::DrawFrame(QPainter& painter) const
{
    const int line = Line();
    QRect bevel = rect();
    if (m_default) {
        DrawBevelRing(painter, bevel, ClassicColour::DarkShadow, ClassicColour::DarkShadow, line);
        bevel.adjust(line, line, -line, -line);
    }
    DrawBevel(painter, bevel);
    if (hasFocus()) {
        QPen dots(ClassicColour::Text, line);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        // The pen straddles its path: half a line in, the dots lie inside.
        const qreal half = line / 2.0;
        painter.drawRect(QRectF(ContentRect()).adjusted(half, half, -half, -half));
    }
}

}  // namespace tabulo
