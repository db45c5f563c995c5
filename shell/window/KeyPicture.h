// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "base/Zoom.h"

namespace tabulo {

// The picture of a key at whatever size the key is drawn: the PNG made for
// exactly that many device pixels where there is one (NAME.png, NAME@2x.png),
// else the picture's strokes drawn afresh at that size. A smaller picture is
// never enlarged, so the strokes stay sharp at every zoom and desktop scale.
class KeyPicture {
public:
    // `path` names the PNG of the design size `design`, such as
    // ":/pictures/sqrt.png" for an 18 x 10 picture.
    KeyPicture(const QString& path, QSize design);

    // The picture at a zoom, on a screen of `ratio` device pixels to one
    // (the desktop's scale), its strokes in `colour` unless that is invalid;
    // the last size and colour asked for are kept.
    const QPixmap& At(Zoom zoom, qreal ratio, const QColor& colour = QColor());
    // Its size in the window's pixels.
    QSize Size(Zoom zoom) const { return zoom.Size(m_design); }

private:
    QPixmap Make(QSize device, qreal scale) const;

    QString m_path;
    QSize m_design;
    QPixmap m_pixmap;
    QColor m_colour;
};

// The strokes of the picture that `path` names, drawn `scale` times the
// design size into a picture of `device` pixels; a null image when the
// picture has no strokes.
QImage DrawnKeyPicture(const QString& path, QSize device, qreal scale);

}  // namespace tabulo
