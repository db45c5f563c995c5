// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeyButton.h"

#include <QPainter>

#include "base/EngineText.h"
#include "base/ErrorReport.h"
#include "base/PngPicture.h"
#include "window/Bevel.h"

namespace tabulo {
namespace {

constexpr QSize PictureSize(18, 10);

}  // namespace

KeyButton::KeyButton(const KeyRow& row, QWidget* parent)
    : QAbstractButton(parent), m_row(row), m_caption(FromCp1252(row.Caption))
{
    setObjectName(QLatin1String(row.ObjectName));
    setGeometry(row.Left, row.Top, row.Width, row.Height);
    setFont(KeyCaptionFont());
    // The face and the bevel cover every pixel: nothing beneath is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (row.Picture)
        m_picture = PngPicture(QLatin1String(row.Picture));
    setAccessibleName(row.AccessibleName ? QLatin1String(row.AccessibleName) : ShownCaption());
}

void KeyButton::SetCaption(const QString& caption)
{
    m_caption = caption;
    if (!m_row.AccessibleName)
        setAccessibleName(ShownCaption());
    update();
}

QString KeyButton::ShownCaption() const
{
    QString shown = m_caption;
    const int amp = shown.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        shown.remove(amp, 1);
    return shown;
}

QChar KeyButton::Accelerator() const
{
    return AcceleratorOf(m_caption);
}

QRect KeyButton::FaceRect() const
{
    const QSize size = m_picture.isNull()
        ? QSize(fontMetrics().horizontalAdvance(ShownCaption()), fontMetrics().height())
        : PictureSize;
    const QRect content = ContentRect();
    return QRect(content.left() + (content.width() - size.width()) / 2,
                 content.top() + (content.height() - size.height()) / 2, size.width(),
                 size.height());
}

QSize KeyButton::sizeHint() const
{
    return QSize(m_row.Width, m_row.Height);
}

void KeyButton::paintEvent(QPaintEvent*)
{
    Guard([this] {
        QPainter painter(this);
        painter.fillRect(rect(), ClassicColour::Face);
        DrawFrame(painter);
        QRect face = FaceRect();
        if (isDown())
            face.translate(1, 1);
        if (!m_picture.isNull()) {
            painter.drawPixmap(face, m_picture.pixmap(PictureSize, devicePixelRatioF()));
            return;
        }
        painter.setFont(font());
        painter.setPen(GroupColour(m_row.Group));
        painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                         m_caption);
    });
}

void KeyButton::DrawBevel(QPainter& painter, const QRect& outer) const
{
    const QColor& light = ClassicColour::Highlight;
    const QColor& face = ClassicColour::Face;
    const QColor& dark = ClassicColour::Shadow;
    const QColor& shadow = ClassicColour::DarkShadow;
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (isDown()) {
        DrawBevelRing(painter, outer, shadow, light);
        DrawBevelRing(painter, inner, dark, face);
    } else {
        DrawBevelRing(painter, outer, light, shadow);
        DrawBevelRing(painter, inner, face, dark);
    }
}

}  // namespace tabulo
