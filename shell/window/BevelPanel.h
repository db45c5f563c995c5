// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

#include "base/Zoom.h"
#include "window/SchemeColours.h"

namespace tabulo {

// A one-line caption in a lowered two-part bevel on the display's ground (aqua
// in the classic scheme): the display and the indicator. Its accessible name is always its current
// caption, so that a screen reader reads what is shown.
class BevelPanel : public QLabel {
    Q_OBJECT
public:
    // `design` is its place at 100 %; `text` its caption's colour in each
    // scheme.
    BevelPanel(const char* objectName, QRect design, Qt::Alignment alignment,
               QColor SchemeColours::*text, QWidget* parent);

    // Places the panel, and sizes its caption and bevel, at a zoom.
    void SetZoom(Zoom zoom);
    void SetColours(const SchemeColours& colours);

    // The caption exactly as given, spaces included.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // Where the caption can be drawn clear of the bevel.
    QRect ContentRect() const;
    // What the caption covers, trailing spaces included.
    QRect CaptionRect() const;

signals:
    void DoubleClicked();
    // The middle button went down and came up over the panel.
    void MiddleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The window's pop-up menu serves the panels too.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect m_design;
    QColor SchemeColours::*m_text;
    const SchemeColours* m_colours = &ColoursOf(ColourScheme::Classic);
    Zoom m_zoom;
};

}  // namespace tabulo
