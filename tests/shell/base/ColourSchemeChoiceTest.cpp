// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme chosen from what the desktop answered, as a table: the portal
// first, GNOME's high-contrast key, Qt's colour scheme, then the palette;
// and the scheme's name in the state file.
#include <gtest/gtest.h>

#include "base/ColourScheme.h"

namespace tabulo {
namespace {

// Palettes: Qt's own light one, a dark desktop's, KDE's high-contrast ones.
const QColor LightWindow(239, 239, 239);
const QColor DarkWindow(50, 50, 50);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor NearWhite(240, 240, 240);

struct Case {
    const char* Name;
    DesktopAnswers Answers;
    ColourScheme Expected;
};

DesktopAnswers Answers(std::optional<unsigned> portalScheme, std::optional<unsigned> portalContrast,
                       std::optional<bool> gsettings, std::optional<bool> qtDark, QColor window,
                       QColor text)
{
    return {portalScheme, portalContrast, gsettings, qtDark, window, text};
}

constexpr auto None = std::nullopt;

const Case Cases[] = {
    // The portal answers.
    {"portal prefers dark", Answers(1U, 0U, None, None, LightWindow, Black), ColourScheme::Dark},
    {"portal prefers light over a dark palette", Answers(2U, 0U, None, None, DarkWindow, NearWhite),
     ColourScheme::Classic},
    {"portal asks high contrast", Answers(0U, 1U, None, None, LightWindow, Black),
     ColourScheme::HighContrast},
    {"high contrast before dark", Answers(1U, 1U, false, true, LightWindow, Black),
     ColourScheme::HighContrast},
    {"portal contrast over the key", Answers(0U, 1U, false, None, LightWindow, Black),
     ColourScheme::HighContrast},
    {"portal without preference", Answers(0U, 0U, None, None, LightWindow, Black),
     ColourScheme::Classic},
    {"portal prefers light over Qt's dark", Answers(2U, None, None, true, LightWindow, Black),
     ColourScheme::Classic},
    // An old portal without the contrast value; GNOME 43's key.
    {"old portal, key on", Answers(0U, None, true, None, LightWindow, Black),
     ColourScheme::HighContrast},
    {"old portal, key off, dark", Answers(1U, None, false, None, LightWindow, Black),
     ColourScheme::Dark},
    {"portal contrast without preference, key on", Answers(0U, 0U, true, None, LightWindow, Black),
     ColourScheme::HighContrast},
    // The portal missing, or not answered yet (slow): the sources below it.
    {"no portal, key on", Answers(None, None, true, None, LightWindow, Black),
     ColourScheme::HighContrast},
    {"no portal, Qt's dark", Answers(None, None, false, true, LightWindow, Black),
     ColourScheme::Dark},
    {"no portal, Qt's light over a dark palette",
     Answers(None, None, None, false, DarkWindow, NearWhite), ColourScheme::Classic},
    {"no portal, nothing known", Answers(None, None, None, None, QColor(), QColor()),
     ColourScheme::Classic},
    // The palette alone.
    {"Qt's light palette", Answers(None, None, None, None, LightWindow, Black),
     ColourScheme::Classic},
    {"dark palette", Answers(None, None, None, None, DarkWindow, NearWhite), ColourScheme::Dark},
    {"black on white palette", Answers(None, None, None, None, White, Black),
     ColourScheme::HighContrast},
    {"white on black palette", Answers(None, None, None, None, Black, White),
     ColourScheme::HighContrast},
    {"key off over a black on white palette", Answers(None, None, false, None, White, Black),
     ColourScheme::Classic},
};

TEST(ColourSchemeChoiceTest, TheFirstSourceWithAPreferenceDecides)
{
    for (const Case& c : Cases)
        EXPECT_EQ(ChooseScheme(c.Answers), c.Expected) << c.Name;
}

TEST(ColourSchemeChoiceTest, NamesComeBackAsTheirSchemes)
{
    for (const ColourScheme scheme :
         {ColourScheme::Classic, ColourScheme::Dark, ColourScheme::HighContrast})
        EXPECT_EQ(SchemeNamed(SchemeName(scheme)), scheme);
    EXPECT_TRUE(SchemeName(ColourScheme::Classic).isEmpty());
    EXPECT_EQ(SchemeNamed(QStringLiteral("sepia")), ColourScheme::Classic);
}

}  // namespace
}  // namespace tabulo
