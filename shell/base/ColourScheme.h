// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace tabulo {

// The colours the main window is drawn in, as the desktop asks: the classic
// light design, a dark one and a high-contrast one of the same shapes.
enum class ColourScheme { Classic, Dark, HighContrast };

// The scheme's name in the state file; the classic scheme has none.
QString SchemeName(ColourScheme scheme);
// The scheme a name stands for: classic for an empty or unknown name.
ColourScheme SchemeNamed(const QString& name);

// What the desktop has said about its colours, each answer empty until (and
// unless) its source gives one.
struct DesktopAnswers {
    // The XDG desktop portal's org.freedesktop.appearance values:
    // color-scheme 0 no preference, 1 prefers dark, 2 prefers light;
    // contrast 0 no preference, 1 high.
    std::optional<unsigned> PortalColourScheme;
    std::optional<unsigned> PortalContrast;
    // GNOME's org.gnome.desktop.a11y.interface high-contrast key.
    std::optional<bool> GSettingsHighContrast;
    // Qt's colour scheme, where Qt knows one: true for dark, false for light.
    std::optional<bool> QtDark;
    // The desktop's palette: its window and window text colours.
    QColor PaletteWindow;
    QColor PaletteWindowText;
};

// The scheme the answers ask for. High contrast: the portal, then the
// GSettings key, then a palette whose text stands out far beyond the usual;
// dark: the portal, then Qt's colour scheme, then a palette with light text
// on a darker window. A source without a preference leaves it to the next;
// high contrast comes before dark.
ColourScheme ChooseScheme(const DesktopAnswers& answers);

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black and
// white).
double Contrast(const QColor& a, const QColor& b);

}  // namespace tabulo
