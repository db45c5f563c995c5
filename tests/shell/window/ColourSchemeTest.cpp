// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in its three colour schemes: every caption, the display
// and the pictures readable on what is under them, as WCAG measures text,
// at 100 % and 200 %; the classic scheme back pixel for pixel after the
// others; and a dark desktop palette turning the window dark.
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>

#include <cstdio>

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

// The least contrast each scheme promises. The classic design's pure red
// (the clear keys, the indicator) cannot reach 4.5:1 on any face (4:1 on
// white): for it WCAG's figure for large text and graphics, 3:1.
struct Minimums {
    ColourScheme Scheme;
    const char* Name;
    double Captions;
    double PureRedCaptions;
    double Pictures;
    double Display;
};

const Minimums SchemeMinimums[] = {
    {ColourScheme::Classic, "classic", 4.5, 3.0, 4.5, 4.5},
    {ColourScheme::Dark, "dark", 4.5, 4.5, 4.5, 7.0},
    {ColourScheme::HighContrast, "high-contrast", 7.0, 7.0, 7.0, 7.0},
};

const QColor PureRed(255, 0, 0);

// The colour that covers most of an area: the face under a caption.
QColor MostCommon(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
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

// The caption's ink as drawn: of its pixels, the one that stands out most
// from the face, where the strokes cover whole pixels.
QColor Ink(const QImage& image, const QRect& area, const QColor& face)
{
    QColor ink = face;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (Contrast(pixel, face) > Contrast(ink, face))
                ink = pixel;
        }
    }
    return ink;
}

class ColourSchemeTest : public CalculFixture {
protected:
    void SetUp() override
    {
        CalculFixture::SetUp();
        // Every key in sight, and the indicator showing.
        Type("n5");
        Stroke(Qt::Key_F8);
        ASSERT_EQ(Indicator(), "M");
    }

    void ZoomTo(int percent)
    {
        Window().Perform(Action::ZoomReset);
        while (Window().Options().Zoom.Percent() < percent)
            Window().Perform(Action::ZoomIn);
        ASSERT_EQ(Window().Options().Zoom.Percent(), percent);
    }

    // One line of the table, and its check.
    static void ExpectRatio(const QString& what, const Minimums& scheme, int zoom,
                            const QColor& ink, const QColor& face, double minimum)
    {
        const double ratio = Contrast(ink, face);
        std::printf("%-14s %-13s %3d %%  %5.2f  %4.1f\n", qPrintable(what), scheme.Name, zoom,
                    ratio, minimum);
        EXPECT_GE(ratio, minimum) << what.toStdString() << " in " << scheme.Name << " at "
                                  << zoom << " %: ink " << ink.name().toStdString() << " on "
                                  << face.name().toStdString();
    }
};

TEST_F(ColourSchemeTest, EveryCaptionDisplayAndPictureMeetsItsSchemesContrast)
{
    std::printf("%-14s %-13s %5s  %5s  %4s\n", "key", "scheme", "zoom", "ratio", "min");
    for (const int zoom : {100, 200}) {
        ZoomTo(zoom);
        for (const Minimums& scheme : SchemeMinimums) {
            Window().SetScheme(scheme.Scheme);
            const QImage shot = Window().grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            const auto device = [ratio](const QRect& rect) {
                return QRect((QRectF(rect).topLeft() * ratio).toPoint(),
                             (QSizeF(rect.size()) * ratio).toSize());
            };
            for (KeyButton* key : Window().Keys()) {
                const QRect content = device(key->ContentRect().translated(key->pos()));
                const QColor face = MostCommon(shot, content);
                const QColor ink = Ink(shot, device(key->FaceRect().translated(key->pos())), face);
                const bool picture = key->TableRow().Picture != nullptr;
                const bool pureRed = ColoursOf(ColourScheme::Classic).Caption(
                                         key->TableRow().Group) == PureRed;
                const double minimum = picture ? scheme.Pictures
                    : pureRed                  ? scheme.PureRedCaptions
                                               : scheme.Captions;
                ExpectRatio(key->objectName(), scheme, zoom, ink, face, minimum);
            }
            for (BevelPanel* panel : {Window().ResultPanel(), Window().Mempanel()}) {
                const QRect content = device(panel->ContentRect().translated(panel->pos()));
                const QRect caption =
                    device(panel->CaptionRect().translated(panel->pos())).intersected(content);
                const QColor ground = MostCommon(shot, content);
                const double minimum =
                    ColoursOf(scheme.Scheme).IndicatorText == PureRed && panel == Window().Mempanel()
                    ? scheme.PureRedCaptions
                    : scheme.Display;
                ExpectRatio(panel->objectName(), scheme, zoom, Ink(shot, caption, ground), ground,
                            minimum);
            }
            shot.save(QDir::current().filePath(
                QStringLiteral("calcul-%1-%2.png").arg(QLatin1String(scheme.Name)).arg(zoom)));
        }
    }
}

TEST_F(ColourSchemeTest, TheClassicSchemeComesBackPixelForPixel)
{
    const QImage classic = Window().grab().toImage();
    for (const ColourScheme scheme :
         {ColourScheme::Dark, ColourScheme::HighContrast, ColourScheme::Classic}) {
        Window().SetScheme(scheme);
        EXPECT_EQ(Window().grab().toImage() == classic, scheme == ColourScheme::Classic)
            << static_cast<int>(scheme);
    }
}

TEST_F(ColourSchemeTest, ADarkDesktopPaletteTurnsTheWindowDarkAndBack)
{
    const QImage light = Window().grab().toImage();
    {
        const DarkApplicationPalette darkPalette;
        QApplication::processEvents();
        EXPECT_EQ(Window().Scheme(), ColourScheme::Dark);
        // The secondary windows keep the desktop's own dark palette.
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(50, 50, 50));
        const QImage dark = Window().grab().toImage();
        dark.save(QDir::current().filePath("calcul-dark-palette.png"));
        for (QWidget* control : PanelsAndKeys()) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_NE(dark.copy(control->geometry()), light.copy(control->geometry()));
        }
    }
    QApplication::processEvents();
    EXPECT_EQ(Window().Scheme(), ColourScheme::Classic);
    EXPECT_EQ(Window().grab().toImage(), light);
}

}  // namespace
}  // namespace tabulo
