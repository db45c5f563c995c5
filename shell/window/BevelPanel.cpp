// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BevelPanel.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "base/ErrorReport.h"
#include "window/Bevel.h"
#include "window/KeyTable.h"

namespace tabulo {

BevelPanel::BevelPanel(const char* objectName, QRect design, Qt::Alignment alignment,
                       QColor SchemeColours::*text, QWidget* parent)
    : QLabel(parent), m_design(design), m_text(text)
{
    setAlignment(alignment);
    setObjectName(QLatin1String(objectName));
    setGeometry(design);
    setTextFormat(Qt::PlainText);
    setFont(PanelFont());
    setFocusPolicy(Qt::NoFocus);
    // The bevel and the face cover every pixel: nothing beneath is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The geometry is worked out from the design rectangle, not from the current one, so repeated
// zooming does not pile up rounding errors.
void BevelPanel::SetZoom(Zoom zoom)
{
    m_zoom = zoom;
    setGeometry(zoom.Place(m_design));
    setFont(PanelFont(zoom));
    update();
}

// Only the address is kept, so the colours must outlive the panel or the next call. The caption's
// colour is looked up through m_text at each painting and follows the scheme by itself.
void BevelPanel::SetColours(const SchemeColours& colours)
{
    m_colours = &colours;
    update();
}

QRect BevelPanel::ContentRect() const
{
    // The 2 must match the number of rings paintEvent draws, or the ground and the bevel would
    // overlap or leave a gap.
    return InsideRings(rect(), m_zoom, 2);
}

void BevelPanel::SetCaption(const QString& caption)
{
    // Both are compared, so an accessible name set from elsewhere is put right even when the text
    // is already the same.
    if (caption == text() && accessibleName() == caption)
        return;
    setText(caption);
    setAccessibleName(caption);
    update();
}

QRect BevelPanel::CaptionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    // horizontalAdvance keeps trailing spaces, which push "Too  Big" leftwards
    // just as they take room in the 14-character display.
    const QSize size(metrics.horizontalAdvance(text()), metrics.height());
    const QRect content = ContentRect();
    int left = content.left() + (content.width() - size.width()) / 2;
    // QRect::right() is the last pixel inside, hence the + 1. With content from 2 to 101 and a
    // caption 30 wide, left is 72 and the caption ends at 101; centred, it would start at 37.
    if (alignment() & Qt::AlignRight)
        left = content.right() + 1 - size.width();
    else if (alignment() & Qt::AlignLeft)
        left = content.left();
    return QRect(QPoint(left, content.top() + (content.height() - size.height()) / 2), size);
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    Guard([this] {
        QPainter painter(this);
        painter.fillRect(ContentRect(), m_colours->DisplayGround);
        for (int ring : {0, 1})
            DrawZoomedRing(painter, rect(), m_zoom, ring, m_colours->Shadow, m_colours->Highlight);
        const QRect caption = CaptionRect();
        // Set only after the bevel is drawn, which it would cut off. It keeps a caption wider than
        // the content from running over the rings.
        painter.setClipRect(ContentRect());
        painter.setFont(font());
        painter.setPen(m_colours->*m_text);
        // drawText at a point takes the baseline, not the top, so the ascent is added.
        painter.drawText(caption.left(), caption.top() + fontMetrics().ascent(), text());
    });
}

void BevelPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    Guard([&] {
        if (event->button() == Qt::LeftButton)
            emit DoubleClicked();
    });
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event)
{
    Guard([&] {
        // Qt sends the release to the widget that got the press, even when the pointer has left
        // it, so the position is tested too.
        if (event->button() == Qt::MiddleButton && rect().contains(event->position().toPoint()))
            emit MiddleClicked();
        else
            QLabel::mouseReleaseEvent(event);
    });
}

void BevelPanel::contextMenuEvent(QContextMenuEvent* event)
{
    // An ignored event goes on to the parent widget.
    event->ignore();
}

}  // namespace tabulo
