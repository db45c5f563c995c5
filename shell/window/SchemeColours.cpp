// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SchemeColours.h"

namespace tabulo {
namespace {

// Captions in the order of KeyGroup: digits, memory, operators, functions,
// clearing. Dark: each group's hue made light enough for 4.5:1 on the dark
// face, the display a dark cyan under 7:1 text. High contrast: 7:1 or more
// for every caption and stroke, the bevels all black so that they stay solid
// lines, the focus dots twice as thick.
const SchemeColours Schemes[] = {
    // Classic.
    {QColor(240, 240, 240), QColor(255, 255, 255), QColor(160, 160, 160), QColor(105, 105, 105),
     QColor(0, 0, 0), 1, QColor(0, 255, 255), QColor(0, 0, 0), QColor(255, 0, 0),
     {QColor(0, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255), QColor(128, 0, 128),
      QColor(255, 0, 0)},
     QColor(), QColor(255, 255, 255)},
    // Dark.
    {QColor(56, 56, 56), QColor(100, 100, 100), QColor(30, 30, 30), QColor(12, 12, 12),
     QColor(240, 240, 240), 1, QColor(0, 60, 68), QColor(230, 255, 255), QColor(255, 200, 200),
     {QColor(240, 240, 240), QColor(120, 225, 120), QColor(150, 185, 255),
      QColor(225, 160, 225), QColor(255, 150, 150)},
     QColor(150, 185, 255), QColor(36, 36, 36)},
    // High contrast.
    {QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0),
     2, QColor(0, 255, 255), QColor(0, 0, 0), QColor(128, 0, 0),
     {QColor(0, 0, 0), QColor(0, 90, 0), QColor(0, 0, 200), QColor(100, 0, 100),
      QColor(150, 0, 0)},
     QColor(0, 0, 200), QColor(255, 255, 255)},
};

}  // namespace

const SchemeColours& ColoursOf(ColourScheme scheme)
{
    return Schemes[static_cast<int>(scheme)];
}

QPalette PaletteOf(ColourScheme scheme)
{
    const SchemeColours& colours = ColoursOf(scheme);
    const QColor& text = colours.Caption(KeyGroup::Digits);
    QPalette palette(colours.Face, colours.Face);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText,
          QPalette::PlaceholderText, QPalette::BrightText})
        palette.setColor(role, text);
    // Disabled entries half way between the text and the face.
    const QColor faded((text.red() + colours.Face.red()) / 2,
                       (text.green() + colours.Face.green()) / 2,
                       (text.blue() + colours.Face.blue()) / 2);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, faded);
    palette.setColor(QPalette::Base, colours.Base);
    palette.setColor(QPalette::AlternateBase, colours.Face);
    palette.setColor(QPalette::ToolTipBase, colours.Base);
    palette.setColor(QPalette::Light, colours.Highlight);
    palette.setColor(QPalette::Dark, colours.Shadow);
    palette.setColor(QPalette::Shadow, colours.DarkShadow);
    // A selection shows as the text and the face changing places.
    palette.setColor(QPalette::Highlight, text);
    palette.setColor(QPalette::HighlightedText, colours.Face);
    palette.setColor(QPalette::Link, colours.Caption(KeyGroup::Operators));
    palette.setColor(QPalette::LinkVisited, colours.Caption(KeyGroup::Functions));
    return palette;
}

}  // namespace tabulo
