// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a dark desktop palette: every caption must stay
// readable on its face, as WCAG measures text.
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>

#include "CalculFixture.h"
#include "Contrast.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/KeyTable.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

using testing::Contrast;
using testing::DarkApplicationPalette;
using testing::Luminance;
using testing::TextContrast;

// The clear keys and the indicator wear the design's pure red, which cannot
// reach 4.5:1 on any face (4:1 on white); for it WCAG's figure for large
// text and graphics, 3:1, is the most a light face allows.
constexpr double PureRedContrast = 3.0;
const QColor PureRed(255, 0, 0);

// The colour that covers most of an area, leaving one colour out: the face
// under a caption, or (leaving the face out) the caption's ink, which its
// whole pixels show while the edges of the strokes blend into the face.
QColor MostCommon(const QImage& image, const QRect& area, const QColor& except = QColor())
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    if (except.isValid())
        counts.remove(except.rgb());
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor(best);
}

class DarkPaletteTest : public CalculFixture {
protected:
    void SetUp() override
    {
        CalculFixture::SetUp();
        // Every key in sight, and the indicator showing.
        Type("n5");
        Stroke(Qt::Key_F8);
        ASSERT_EQ(Indicator(), "M");
    }

    // Ink on a face, as readable as the ink's colour allows, and darker.
    static void ExpectReadable(const QColor& ink, const QColor& face)
    {
        const double needed = ink == PureRed ? PureRedContrast : TextContrast;
        EXPECT_GE(Contrast(ink, face), needed)
            << "ink " << ink.name().toStdString() << " on " << face.name().toStdString();
        EXPECT_LT(Luminance(ink), Luminance(face)) << "dark ink on a light face";
    }
};

TEST_F(DarkPaletteTest, TheWindowLooksTheSameUnderADarkPalette)
{
    const QImage light = Window().grab().toImage();
    const DarkApplicationPalette darkPalette;
    const QImage dark = Window().grab().toImage();
    dark.save(QDir::current().filePath("calcul-dark-palette.png"));
    for (QWidget* control : PanelsAndKeys()) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(dark.copy(control->geometry()), light.copy(control->geometry()));
    }
    EXPECT_EQ(dark, light) << "the window's own face between the keys";
}

TEST_F(DarkPaletteTest, EveryCaptionStaysReadable)
{
    const DarkApplicationPalette darkPalette;
    const QImage shot = Window().grab().toImage();
    for (KeyButton* key : Window().Keys()) {
        SCOPED_TRACE(key->objectName().toStdString());
        // Thin strokes such as those of "\u00d7" cover no whole pixel, so the
        // ink is the group's colour, on the face as drawn.
        const QRect face = key->ContentRect().translated(key->pos());
        ExpectReadable(GroupColour(key->TableRow().Group), MostCommon(shot, face));
    }
    for (BevelPanel* panel : {Window().ResultPanel(), Window().Mempanel()}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        const QRect content = panel->ContentRect().translated(panel->pos());
        const QRect caption = panel->CaptionRect().translated(panel->pos()).intersected(content);
        const QColor face = MostCommon(shot, content);
        ExpectReadable(MostCommon(shot, caption, face), face);
    }
}

}  // namespace
}  // namespace tabulo
