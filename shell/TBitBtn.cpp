#include "TBitBtn.h"

#include <QMouseEvent>
#include <QPainter>

#include "ErrorReport.h"

namespace tabulo {

TBitBtn::TBitBtn(const KeySpec& spec, QWidget* parent) : TKeyButton(spec, parent)
{
    // Qt would give a click-focus widget the focus on any mouse button; only
    // the left button's click takes it here (see mousePressEvent).
    setFocusPolicy(Qt::NoFocus);
}

void TBitBtn::mousePressEvent(QMouseEvent* event)
{
    Guard([&] {
        if (event->button() == Qt::LeftButton)
            setFocus(Qt::MouseFocusReason);
        TKeyButton::mousePressEvent(event);
    });
}

void TBitBtn::SetDefault(bool isDefault)
{
    m_default = isDefault;
    update();
}

QRect TBitBtn::ContentRect() const
{
    const int frame = m_default ? 3 : 2;
    return rect().adjusted(frame, frame, -frame, -frame);
}

void TBitBtn::DrawFrame(QPainter& painter) const
{
    QRect bevel = rect();
    if (m_default) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(bevel.adjusted(0, 0, -1, -1));
        bevel.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, bevel);
    if (hasFocus()) {
        QPen dots(palette().color(QPalette::ButtonText));
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(ContentRect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace tabulo
