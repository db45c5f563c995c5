/*
 * Supplies the frame and content area that TKeyButton's painting asks for: a two-ring bevel and
 * the rectangle inside it.
 */
#include "TSpeedButton.h"

namespace tabulo {

TSpeedButton::TSpeedButton(const KeySpec& spec, QWidget* parent) : TKeyButton(spec, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QRect TSpeedButton::ContentRect() const
{
    return rect().adjusted(2, 2, -2, -2);
}

void TSpeedButton::DrawFrame(QPainter& painter) const
{
    DrawBevel(painter, rect());
}

}  // namespace tabulo
