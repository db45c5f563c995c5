#include "TBitBtn.h"

#include <QPainter>

namespace tabulo {

TBitBtn::TBitBtn(const KeySpec& spec, QWidget* parent) : TKeyButton(spec, parent)
{
    setFocusPolicy(Qt::ClickFocus);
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
