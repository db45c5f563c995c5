// SPDX-License-Identifier: GPL-3.0-or-later
// Invariants of the key layout, checked on the built window rather than on
// the table: every key inside the client area, none overlapping, no caption
// clipped, the compact layout cutting between whole rows.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include "CalculFixture.h"
#include "Calculator.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// Measures the fixture's window through Qt's own geometry, visible regions and focus policies. A
// test finds the window in the compact layout and types n where it needs the extended one; a
// control below the compact edge keeps its geometry but has no visible region. Whether a caption
// or picture fits is judged by two rectangles: the one it takes up must lie within the control's
// content rectangle. Two tests also leave a screenshot in the current directory for viewing, which
// no test reads back.
class KeyGeometryTest : public CalculFixture {
protected:
    void SaveScreenshot(const QString& name)
    {
        Window().grab().save(QDir::current().filePath(name));
    }
};

TEST_F(KeyGeometryTest, FortyOneKeysWithDistinctNamesAndActions)
{
    QSet<QString> names;
    for (KeyButton* key : Window().Keys()) {
        names.insert(key->objectName());
        // Found by its action: no other key does it.
        EXPECT_EQ(Window().Key(key->TableRow().Performs), key) << key->objectName().toStdString();
    }
    EXPECT_EQ(Window().Keys().size(), 41u);
    // A set drops duplicates, so two keys sharing a name would leave 40 here while the count above
    // stayed 41.
    EXPECT_EQ(names.size(), 41);
    // The search through the window's children must find as many keys as the list holds, so a
    // button made outside the list is noticed.
    EXPECT_EQ(Window().findChildren<KeyButton*>().size(), 41);
}

TEST_F(KeyGeometryTest, EveryControlLiesInsideTheExtendedClientArea)
{
    // In the compact layout the lower keys have an empty visible region, so the check on it below
    // holds for every control only once the window is extended.
    Type("n");
    ASSERT_EQ(Window().size(), QSize(TCalcul::ClientWidth, TCalcul::ExtendedHeight));
    SaveScreenshot("calcul-extended.png");
    for (QWidget* control : PanelsAndKeys()) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(Window().rect().contains(control->geometry()));
        EXPECT_FALSE(control->visibleRegion().isEmpty());
    }
}

TEST_F(KeyGeometryTest, NoTwoControlsOverlap)
{
    const std::vector<QWidget*> controls = PanelsAndKeys();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself. Controls that
        // merely touch pass: with a width of 10, one at x = 0 ends at pixel 9 and its neighbour at
        // x = 10 shares no pixel with it.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
        }
    }
}

TEST_F(KeyGeometryTest, CompactLayoutCutsBetweenWholeRows)
{
    ASSERT_EQ(Window().size(), QSize(TCalcul::ClientWidth, TCalcul::CompactHeight));
    SaveScreenshot("calcul-compact.png");
    int shown = 0;
    for (QWidget* control : PanelsAndKeys()) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect place = control->geometry();
        const bool inside = Window().rect().contains(place);
        // A control is wholly in the compact area or wholly below it.
        EXPECT_TRUE(inside || place.top() >= Window().height());
        // The visible region must agree with the geometry: empty for a control below the edge, not
        // empty for one inside, which also catches a control that is in place but hidden or
        // covered.
        EXPECT_EQ(control->visibleRegion().isEmpty(), !inside);
        shown += inside;
    }
    // The panels, the three push keys of the second row and five rows of five.
    EXPECT_EQ(shown, 2 + 3 + 25);
}

TEST_F(KeyGeometryTest, NoCaptionIsClipped)
{
    // The trace lives inside the lambda, so each failure names the key and the caption it shows at
    // that moment, even when the same key is checked again in its other state.
    auto check = [](KeyButton* key) {
        SCOPED_TRACE((key->objectName() + " \"" + key->ShownCaption() + "\"").toStdString());
        EXPECT_TRUE(key->ContentRect().contains(key->FaceRect()))
            << "face " << key->FaceRect().width() << "x" << key->FaceRect().height()
            << " in " << key->ContentRect().width() << "x" << key->ContentRect().height();
    };
    for (KeyButton* key : Window().Keys())
        check(key);
    // The captions that change, in their other state too.
    Type("n");
    check(Key("ShowTrigButton"));
    Click("DegRadButton");
    // Without a caption that has really changed, the check below would only measure the first
    // state a second time.
    ASSERT_EQ(Key("DegRadButton")->ShownCaption(), QStringLiteral("deg/RAD"));
    check(Key("DegRadButton"));
}

TEST_F(KeyGeometryTest, WidestDisplayTextsFitTheDisplay)
{
    BevelPanel* display = Window().ResultPanel();
    // Each text fills the display's 14 characters: a minus and 13 digits, 13 digits and a point,
    // or a message padded with spaces. They are set directly on the panel, so no calculation has
    // to produce them.
    for (const char* text : {"-1234567890123", "Too  Big      ", "Not stored    ", "8888888888888."}) {
        SCOPED_TRACE(text);
        display->SetCaption(QLatin1String(text));
        EXPECT_TRUE(display->ContentRect().contains(display->CaptionRect()));
    }
    // The division sign is written as its Latin-1 code F7, which is why the conversion below is
    // fromLatin1.
    for (const char* text : {"M", "\xF7", "x", "^", "r", "%", "+", "-"}) {
        Window().Mempanel()->SetCaption(QString::fromLatin1(text));
        EXPECT_TRUE(Window().Mempanel()->ContentRect().contains(Window().Mempanel()->CaptionRect()))
            << text;
    }
}

TEST_F(KeyGeometryTest, PictureKeysShowTheirPicturesAtBothScales)
{
    for (const char* name : {"square", "sqrt", "pi", "nthpower", "nthroot", "exponential"}) {
        SCOPED_TRACE(name);
        const QImage normal(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
        const QImage doubled(QStringLiteral(":/pictures/%1@2x.png").arg(QLatin1String(name)));
        // A picture missing from the resources loads as a null image of size 0 by 0 and fails
        // here, before its pixels are looked at.
        EXPECT_EQ(normal.size(), QSize(18, 10));
        EXPECT_EQ(doubled.size(), QSize(36, 20));
        // Transparent ground, strokes of pure blue.
        EXPECT_EQ(qAlpha(normal.pixel(0, 9)), 0);
        // The colours are checked only where a pixel is not fully transparent, so an empty picture
        // would pass them all; this flag makes it fail.
        bool drawn = false;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                const QRgb pixel = normal.pixel(x, y);
                if (qAlpha(pixel) > 0) {
                    drawn = true;
                    EXPECT_EQ(qRed(pixel), 0);
                    EXPECT_EQ(qGreen(pixel), 0);
                }
            }
        }
        EXPECT_TRUE(drawn);
    }
}

TEST_F(KeyGeometryTest, EveryKeyTellsAScreenReaderWhatItDoes)
{
    QSet<QString> names;
    for (KeyButton* key : Window().Keys()) {
        SCOPED_TRACE(key->objectName().toStdString());
        EXPECT_FALSE(key->accessibleName().isEmpty());
        names.insert(key->accessibleName());
    }
    EXPECT_EQ(names.size(), 41);
    EXPECT_EQ(Key("SqrtButton")->accessibleName(), QStringLiteral("Square root"));
    EXPECT_EQ(Key("Memplus")->accessibleName(), QStringLiteral("Memory plus"));
    EXPECT_EQ(Key("DivideButton")->accessibleName(), QStringLiteral("Divide"));
    // The layout key says what it will do now.
    EXPECT_EQ(Key("ShowTrigButton")->accessibleName(), QStringLiteral("Extend"));
    Type("n");
    EXPECT_EQ(Key("ShowTrigButton")->accessibleName(), QStringLiteral("Shrink"));
}

TEST_F(KeyGeometryTest, OnlyFourKeysHaveAccelerators)
{
    QString accelerators;
    for (KeyButton* key : Window().Keys()) {
        if (!key->Accelerator().isNull())
            accelerators += key->Accelerator();
    }
    // The length is checked before the set is built, because the set would hide a letter used by
    // two keys: n, c, %, r and a second n make 5 here but still 4 in the set.
    EXPECT_EQ(accelerators.size(), 4);
    EXPECT_EQ(QSet<QChar>(accelerators.begin(), accelerators.end()),
              (QSet<QChar>{QLatin1Char('n'), QLatin1Char('c'), QLatin1Char('%'), QLatin1Char('r')}));
}

TEST_F(KeyGeometryTest, SpeedKeysNeverTakeTheFocusAndEqualsIsTheOnlyTabStop)
{
    for (KeyButton* key : Window().Keys()) {
        SCOPED_TRACE(key->objectName().toStdString());
        const bool isEquals = key->objectName() == QLatin1String("EqualsButton");
        if (key->TableRow().Kind == KeyKind::Speed) {
            EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
        }
        // The mask picks out the Tab bit alone. StrongFocus contains it and ClickFocus does not,
        // so a push key other than equals may still take the focus by a click.
        EXPECT_EQ(bool(key->focusPolicy() & Qt::TabFocus), isEquals);
    }
    EXPECT_EQ(Window().ResultPanel()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Window().Mempanel()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace tabulo
