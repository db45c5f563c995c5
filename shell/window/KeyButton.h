// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QString>

#include <optional>

#include "window/KeyPicture.h"
#include "base/Zoom.h"
#include "window/KeyTable.h"
#include "window/SchemeColours.h"

namespace tabulo {

// A key of the main window as its table row describes it: a three-dimensional
// face with a bold caption in its group's colour, or a picture, in the
// colours of a scheme. The caption is
// kept here rather than in QAbstractButton's text, so that Qt grabs no
// mnemonic shortcut of its own: the key router alone handles the keyboard.
class KeyButton : public QAbstractButton {
    Q_OBJECT
public:
    KeyButton(const KeyRow& row, QWidget* parent);

    const KeyRow& TableRow() const { return m_row; }

    // The caption with its "&", as the table and the handlers know it.
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // The caption as shown: without the "&".
    QString ShownCaption() const;
    // The lower-cased character after the first "&", or a null character.
    QChar Accelerator() const;

    // Places the key, and sizes its caption, picture and bevel, at a zoom.
    void SetZoom(tabulo::Zoom zoom);
    void SetColours(const SchemeColours& colours);

    // Where a caption or picture can be drawn clear of the frame.
    virtual QRect ContentRect() const = 0;
    // What the caption or picture covers when the key is up.
    QRect FaceRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void DrawFrame(QPainter& painter) const = 0;
    // The classic raised face, or sunken while the key is held down, inside
    // the frame's rings from `ring` on.
    void DrawBevel(QPainter& painter, int ring) const;
    const tabulo::Zoom& Zoom() const { return m_zoom; }
    const SchemeColours& Colours() const { return *m_colours; }

private:
    const KeyRow& m_row;
    QString m_caption;
    std::optional<KeyPicture> m_picture;
    tabulo::Zoom m_zoom;
    const SchemeColours* m_colours = &ColoursOf(ColourScheme::Classic);
};

}  // namespace tabulo
