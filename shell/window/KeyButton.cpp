// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeyButton.h"

#include <QCoreApplication>
#include <QPainter>

#include "base/EngineText.h"
#include "base/ErrorReport.h"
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
    // A key without a picture leaves m_picture empty, and FaceRect and paintEvent then use the
    // caption instead.
    if (row.Picture)
        m_picture.emplace(QLatin1String(row.Picture), PictureSize);
    setAccessibleName(QCoreApplication::translate(KeyTableContext, row.AccessibleName));
}

// The caption may carry an "&" before its accelerator letter. It is kept here and not passed to
// setText, so Qt does not set up a shortcut of its own for it.
void KeyButton::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void KeyButton::SetZoom(tabulo::Zoom zoom)
{
    m_zoom = zoom;
    // Starts from the table's row each time, so going from one zoom to another and back gives the
    // same place again.
    setGeometry(zoom.Place(QRect(m_row.Left, m_row.Top, m_row.Width, m_row.Height)));
    setFont(KeyCaptionFont(zoom));
    update();
}

void KeyButton::SetColours(const SchemeColours& colours)
{
    m_colours = &colours;
    update();
}

QString KeyButton::ShownCaption() const
{
    QString shown = m_caption;
    const int amp = shown.indexOf(QLatin1Char('&'));
    // Only the first "&" goes: "&Sin" becomes "Sin". The width in FaceRect is measured on this
    // text, as the mark itself takes no room when drawn.
    if (amp >= 0)
        shown.remove(amp, 1);
    return shown;
}

QChar KeyButton::Accelerator() const
{
    return AcceleratorOf(m_caption);
}

// The place at rest, centred in the content; a picture takes precedence over the caption. In a
// content 40 wide, a caption of 24 starts 8 pixels in. The shift of a pressed key is added in
// paintEvent alone.
QRect KeyButton::FaceRect() const
{
    const QSize size = m_picture
        ? m_picture->Size(m_zoom)
        : QSize(fontMetrics().horizontalAdvance(ShownCaption()), fontMetrics().height());
    const QRect content = ContentRect();
    return QRect(content.left() + (content.width() - size.width()) / 2,
                 content.top() + (content.height() - size.height()) / 2, size.width(),
                 size.height());
}

QSize KeyButton::sizeHint() const
{
    return m_zoom.Size(QSize(m_row.Width, m_row.Height));
}

void KeyButton::paintEvent(QPaintEvent*)
{
    Guard([this] {
        QPainter painter(this);
        painter.fillRect(rect(), m_colours->Face);
        DrawFrame(painter);
        QRect face = FaceRect();
        // The face moves right and down with the reversed bevel, by one design pixel at the
        // current zoom, so the key looks pushed in at every size.
        if (isDown())
            face.translate(m_zoom.Length(1), m_zoom.Length(1));
        if (m_picture) {
            painter.drawPixmap(face.topLeft(),
                               m_picture->At(m_zoom, devicePixelRatioF(), m_colours->Pictures));
            return;
        }
        painter.setFont(font());
        painter.setPen(m_colours->Caption(m_row.Group));
        // m_caption still has its "&", which TextShowMnemonic turns into an underline.
        // TextDontClip lets strokes reach past the measured rectangle.
        painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                         m_caption);
    });
}

// Draws two rings, `ring` and the one inside it. At rest the outer goes from highlight to dark
// shadow and the inner from face to shadow; pressed, each ring swaps its two colours, which turns
// raised into lowered.
void KeyButton::DrawBevel(QPainter& painter, int ring) const
{
    const QColor& light = m_colours->Highlight;
    const QColor& face = m_colours->Face;
    const QColor& dark = m_colours->Shadow;
    const QColor& shadow = m_colours->DarkShadow;
    const bool down = isDown();
    DrawZoomedRing(painter, rect(), m_zoom, ring, down ? shadow : light, down ? light : shadow);
    DrawZoomedRing(painter, rect(), m_zoom, ring + 1, down ? dark : face, down ? face : dark);
}

}  // namespace tabulo
