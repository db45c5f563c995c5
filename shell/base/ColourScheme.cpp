// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ColourScheme.h"

#include <algorithm>
#include <cmath>

namespace tabulo {
namespace {

const QString DarkName = QStringLiteral("dark");
const QString HighContrastName = QStringLiteral("high-contrast");

// Usual palettes keep their text below this contrast with the window (black
// on Qt's own light grey is 18:1); high-contrast ones reach pure black and
// white or near it.
constexpr double HighPaletteContrast = 19.5;

// WCAG's relative luminance.
double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

bool HighContrastAsked(const DesktopAnswers& answers)
{
    // 0 is no preference, as for the colour scheme.
    if (answers.PortalContrast == 1U)
        return true;
    if (answers.GSettingsHighContrast)
        return *answers.GSettingsHighContrast;
    if (!answers.PaletteWindow.isValid() || !answers.PaletteWindowText.isValid())
        return false;
    return Contrast(answers.PaletteWindow, answers.PaletteWindowText) >= HighPaletteContrast;
}

bool DarkAsked(const DesktopAnswers& answers)
{
    // 0 is no preference: the next source decides.
    if (answers.PortalColourScheme == 1U || answers.PortalColourScheme == 2U)
        return *answers.PortalColourScheme == 1;
    if (answers.QtDark)
        return *answers.QtDark;
    if (!answers.PaletteWindow.isValid() || !answers.PaletteWindowText.isValid())
        return false;
    return Luminance(answers.PaletteWindow) < Luminance(answers.PaletteWindowText);
}

}  // namespace

QString SchemeName(ColourScheme scheme)
{
    switch (scheme) {
    case ColourScheme::Dark: return DarkName;
    case ColourScheme::HighContrast: return HighContrastName;
    case ColourScheme::Classic: break;
    }
    return QString();
}

ColourScheme SchemeNamed(const QString& name)
{
    if (name == DarkName)
        return ColourScheme::Dark;
    if (name == HighContrastName)
        return ColourScheme::HighContrast;
    return ColourScheme::Classic;
}

ColourScheme ChooseScheme(const DesktopAnswers& answers)
{
    if (HighContrastAsked(answers))
        return ColourScheme::HighContrast;
    return DarkAsked(answers) ? ColourScheme::Dark : ColourScheme::Classic;
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tabulo
