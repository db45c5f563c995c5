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
    const int frame = m_default ? 3 : 2;
    return rect().adjusted(frame, frame, -frame, -frame);
}

void PushKey::DrawFrame(QPainter& painter) const
{
    QRect bevel = rect();
    if (m_default) {
        DrawBevelRing(painter, bevel, ClassicColour::DarkShadow, ClassicColour::DarkShadow);
        bevel.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, bevel);
    if (hasFocus()) {
        QPen dots(ClassicColour::Text);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(ContentRect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace tabulo
