// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <array>

#include "base/ColourScheme.h"
#include "window/KeyTable.h"

namespace tabulo {

// Every colour the main window is drawn in, for one scheme. The classic row
// is the light button face the caption colours were chosen for; the main
// window draws in its scheme whatever the desktop's palette, since black,
// blue or purple captions on a dark face would be unreadable.
struct SchemeColours {
    QColor Face;
    // The bevel: light from the top left, two shades of dark towards the
    // bottom right.
    QColor Highlight;
    QColor Shadow;
    QColor DarkShadow;
    QColor Focus;  // the focus dots
    int FocusLines;  // their thickness, in the zoom's lines
    QColor DisplayGround;
    QColor DisplayText;
    QColor IndicatorText;
    std::array<QColor, 5> Captions;  // by KeyGroup
    // The pictures' strokes; invalid where the pictures keep their own colour.
    QColor Pictures;
    QColor Base;  // the secondary windows' text fields

    const QColor& Caption(KeyGroup group) const { return Captions[static_cast<int>(group)]; }
};

const SchemeColours& ColoursOf(ColourScheme scheme);

// The palette in which the secondary windows (and the menu and the error
// box) follow the scheme.
QPalette PaletteOf(ColourScheme scheme);

}  // namespace tabulo
