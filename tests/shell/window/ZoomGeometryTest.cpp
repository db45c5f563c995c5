// SPDX-License-Identifier: GPL-3.0-or-later
// The layout at every zoom step, on a screen where all of them fit; and the
// window at 200 % beside the one Qt draws when the desktop scale is 2. This
// program has its own main, which gives the offscreen platform that screen.
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "CalculFixture.h"
#include "Calculator.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

class ZoomGeometryTest : public CalculFixture {
protected:
    void ZoomTo(int percent)
    {
        Stroke(Qt::Key_0, Qt::ControlModifier, QStringLiteral("0"));
        for (const int step : Zoom::Steps) {
            if (step > Window().Options().Zoom.Percent() && step <= percent)
                Stroke(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("+"));
        }
        ASSERT_EQ(Window().Options().Zoom.Percent(), percent);
    }

    void SetExtended(bool extended)
    {
        if (Engine().State().ExtendedView != extended)
            Type("n");
    }
};

// Within half a pixel of the design length times the zoom.
bool Proportional(int zoomed, int design, double factor)
{
    return std::abs(zoomed - design * factor) <= 0.5;
}

// A picture lies inside the key's content rectangle; a caption draws nothing
// outside it. The caption's line is taller than its letters, and a zoomed
// font's line grows by whole pixels: only the letters count.
void ExpectCaptionFits(KeyButton* key)
{
    SCOPED_TRACE((key->objectName() + " \"" + key->ShownCaption() + "\"").toStdString());
    const QRect content = key->ContentRect();
    if (key->TableRow().Picture) {
        EXPECT_TRUE(content.contains(key->FaceRect()));
        return;
    }
    const QString caption = key->Caption();
    const QImage with = key->grab().toImage();
    key->SetCaption(QString());
    const QImage without = key->grab().toImage();
    key->SetCaption(caption);
    int outside = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x)
            outside += !content.contains(x, y) && with.pixel(x, y) != without.pixel(x, y);
    }
    EXPECT_EQ(outside, 0) << "in " << content.width() << "x" << content.height();
}

// The letters of a panel's caption, where the panel draws them, lie inside
// its content rectangle (the panel clips to it).
void ExpectTextFits(BevelPanel* panel, const char* text)
{
    SCOPED_TRACE(std::string(panel->objectName().toStdString()) + " \"" + text + "\"");
    panel->SetCaption(QString::fromLatin1(text));
    const QFontMetrics metrics(panel->font());
    const QRect caption = panel->CaptionRect();
    const QRect letters = metrics.tightBoundingRect(panel->Caption())
                              .translated(caption.left(), caption.top() + metrics.ascent());
    EXPECT_GE(letters.top(), panel->ContentRect().top());
    EXPECT_LE(letters.bottom(), panel->ContentRect().bottom());
    EXPECT_GE(caption.left(), panel->ContentRect().left());
    EXPECT_LE(caption.right(), panel->ContentRect().right());
}

TEST_F(ZoomGeometryTest, EveryStepKeepsTheLayoutInBothLayouts)
{
    std::map<QString, QRect> design;
    for (QWidget* control : PanelsAndKeys())
        design[control->objectName()] = control->geometry();
    for (const int percent : Zoom::Steps) {
        ZoomTo(percent);
        const double factor = percent / 100.0;
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(std::to_string(percent) + (extended ? "% extended" : "% compact"));
            SetExtended(extended);
            const int height = extended ? TCalcul::ExtendedHeight : TCalcul::CompactHeight;
            EXPECT_TRUE(Proportional(Window().width(), TCalcul::ClientWidth, factor));
            EXPECT_TRUE(Proportional(Window().height(), height, factor));
            const std::vector<QWidget*> controls = PanelsAndKeys();
            int shown = 0;
            for (std::size_t i = 0; i < controls.size(); ++i) {
                QWidget* control = controls[i];
                SCOPED_TRACE(control->objectName().toStdString());
                const QRect place = control->geometry();
                const QRect was = design[control->objectName()];
                // Every edge where the design's edge falls at this zoom.
                EXPECT_TRUE(Proportional(place.left(), was.left(), factor));
                EXPECT_TRUE(Proportional(place.top(), was.top(), factor));
                EXPECT_TRUE(Proportional(place.left() + place.width(),
                                         was.left() + was.width(), factor));
                EXPECT_TRUE(Proportional(place.top() + place.height(),
                                         was.top() + was.height(), factor));
                const bool inside = Window().rect().contains(place);
                EXPECT_TRUE(inside || place.top() >= Window().height());
                EXPECT_EQ(control->visibleRegion().isEmpty(), !inside);
                shown += inside;
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(place.intersects(controls[j]->geometry()))
                        << "and " << controls[j]->objectName().toStdString();
                }
            }
            EXPECT_EQ(shown, extended ? 43 : 2 + 3 + 25);
            for (KeyButton* key : Window().Keys())
                ExpectCaptionFits(key);
        }
        Window().Perform(Action::DegRad);
        ExpectCaptionFits(Key("DegRadButton"));
        Window().Perform(Action::DegRad);
        for (const char* text :
             {"-1234567890123", "Too  Big      ", "Not stored    ", "8888888888888."})
            ExpectTextFits(Window().ResultPanel(), text);
        for (const char* text : {"M", "\xF7", "x", "^", "r", "%", "+", "-"})
            ExpectTextFits(Window().Mempanel(), text);
    }
}

// The screenshot tool's picture of a layout, zoomed at Qt's scale 1 or at
// 100 % under QT_SCALE_FACTOR=2.
QImage Screenshot(const QString& folder, const char* zoom, const char* scale, const char* layout)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(SCREENSHOTS), {folder, QLatin1String(zoom)});
    EXPECT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QImage(folder + QLatin1Char('/') + QLatin1String(layout))
        .convertToFormat(QImage::Format_RGB32);
}

int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// What a caption or picture draws in `region` on its ground colour: where,
// and how much ink in all (the sum of each pixel's departure from the ground,
// in whole pixels).
struct Ink {
    QRect Where;
    int Amount = 0;
};

Ink InkOf(const QImage& image, const QRect& region, QRgb ground)
{
    Ink ink;
    int sum = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const int departure = Difference(image.pixel(x, y), ground);
            sum += departure;
            if (departure > 48)
                ink.Where |= QRect(x, y, 1, 1);
        }
    }
    ink.Amount = sum / 255;
    return ink;
}

// The smallest number of pixels of `region` that differ clearly between
// `ours` and `theirs` moved by up to one pixel.
int ShiftedMismatch(const QImage& ours, const QImage& theirs, const QRect& region)
{
    int best = region.width() * region.height();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int count = 0;
            for (int y = region.top(); y <= region.bottom(); ++y) {
                for (int x = region.left(); x <= region.right(); ++x)
                    count += Difference(ours.pixel(x, y), theirs.pixel(x + dx, y + dy)) > 96;
            }
            best = std::min(best, count);
        }
    }
    return best;
}

// Qt at scale 2 lays the window out at 100 % and doubles every length; the
// zoom doubles the lengths first. The keys, panels, gaps, bevels and faces
// must come out the very same pixels. Inside each key and panel, a caption or
// picture is centred where Qt rounds half a pixel at 100 % (a whole one,
// doubled) and the zoom rounds at 200 %, so it may stand a pixel apart: the
// pictures, the same PNGs, must then match exactly. The captions differ more:
// Qt draws the 10-pixel font through a doubling transform, with soft edges
// a pixel or two taller and a mnemonic line two pixels thick, where the zoom
// draws a 20-pixel font with its own sharper hinting and a one-pixel line.
// No count of differing pixels would tell that from a fault, so a caption
// must cover the same box within two pixels, with as much ink within a
// quarter (most keys are within a tenth; "&%", with its line under a small
// sign, comes to a fifth). A caption of another size, place or text fails.
TEST_F(ZoomGeometryTest, TwiceTheSizeLooksAsQtDrawsTheWindowAtScaleTwo)
{
    const QTemporaryDir zoomed;
    const QTemporaryDir scaled;
    ZoomTo(200);
    for (const bool extended : {false, true}) {
        const char* layout = extended ? "extended.png" : "compact.png";
        SCOPED_TRACE(layout);
        SetExtended(extended);
        const QImage ours = Screenshot(zoomed.path(), "200", "1", layout);
        const QImage theirs = Screenshot(scaled.path(), "100", "2", layout);
        ASSERT_EQ(ours.size(), Window().size());
        ASSERT_EQ(theirs.size(), ours.size());
        struct Content {
            QWidget* Control;
            QRect Place;  // in the window
            bool Picture;
        };
        std::vector<Content> contents;
        QRegion inside;
        for (KeyButton* key : Window().Keys())
            contents.push_back({key, key->ContentRect().translated(key->pos()),
                                key->TableRow().Picture != nullptr});
        for (BevelPanel* panel : {Window().ResultPanel(), Window().Mempanel()})
            contents.push_back({panel, panel->ContentRect().translated(panel->pos()), false});
        for (const Content& content : contents)
            inside += content.Place;
        int frames = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x)
                frames += !inside.contains(QPoint(x, y)) && ours.pixel(x, y) != theirs.pixel(x, y);
        }
        EXPECT_EQ(frames, 0) << "pixels of the frames and gaps differ";
        for (const Content& content : contents) {
            if (!content.Control->isVisible() || !Window().rect().contains(content.Place))
                continue;
            SCOPED_TRACE(content.Control->objectName().toStdString());
            const QRect region = content.Place.adjusted(1, 1, -1, -1);
            if (content.Picture) {
                EXPECT_EQ(ShiftedMismatch(ours, theirs, region), 0);
                continue;
            }
            const QRgb ground = ours.pixel(content.Place.topLeft());
            const Ink a = InkOf(ours, region, ground);
            const Ink b = InkOf(theirs, region, ground);
            EXPECT_LE(std::abs(a.Where.left() - b.Where.left()), 2);
            EXPECT_LE(std::abs(a.Where.right() - b.Where.right()), 2);
            EXPECT_LE(std::abs(a.Where.top() - b.Where.top()), 2);
            EXPECT_LE(std::abs(a.Where.bottom() - b.Where.bottom()), 2);
            EXPECT_LE(std::abs(a.Amount - b.Amount) * 4, b.Amount)
                << a.Amount << " against " << b.Amount;
        }
    }
}

}  // namespace
}  // namespace tabulo

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" LARGE_SCREEN, 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
