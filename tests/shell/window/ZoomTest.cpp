// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys and the wheel on the real window, on the offscreen platform's
// 800 x 800 screen (where 400 % does not fit), and the Zoom entry of the
// settings file.
#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWheelEvent>
#include <QTest>

#include <algorithm>

#include "CalculFixture.h"
#include "Calculator.h"
#include "dialogs/TInstructions.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapeWindow.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// The zoom's keys and wheel; the program started by the test.
class ZoomKeysFixture : public ProgramFixture {
protected:
    // Ctrl with "+", "-" or "0" of the main keyboard.
    void ZoomKey(char key)
    {
        const int code = key == '+' ? Qt::Key_Plus : key == '-' ? Qt::Key_Minus : Qt::Key_0;
        Stroke(code, Qt::ControlModifier | (key == '+' ? Qt::ShiftModifier : Qt::NoModifier),
               QString(QLatin1Char(key)));
    }
    void ZoomIn() { ZoomKey('+'); }

    void Wheel(int turn, Qt::KeyboardModifiers modifiers)
    {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, Window().mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Window(), &wheel);
    }

    QSize Client(int percent, bool extended)
    {
        const int height = extended ? TCalcul::ExtendedHeight : TCalcul::CompactHeight;
        return QSize((TCalcul::ClientWidth * percent + 50) / 100, (height * percent + 50) / 100);
    }
};

class ZoomTest : public ZoomKeysFixture {
protected:
    void SetUp() override
    {
        ZoomKeysFixture::SetUp();
        Start();
    }
};

TEST_F(ZoomTest, TheKeysStepThroughTheZoomsAndDoNothingElse)
{
    Type("12+3");
    const QPoint corner = Window().pos();
    const struct {
        const char* name;
        char key;
        int percent;
        int beeps;
    } steps[] = {
        {"CtrlMinusBelow100Beeps", '-', 100, 1},
        {"CtrlPlus", '+', 125, 1},
        {"CtrlPlusAgain", '+', 150, 1},
        {"CtrlMinus", '-', 125, 1},
        {"CtrlZero", '0', 100, 1},
        {"CtrlZeroAt100IsNoStep", '0', 100, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ZoomKey(step.key);
        EXPECT_EQ(Window().Options().Zoom.Percent(), step.percent);
        EXPECT_EQ(Window().size(), Client(step.percent, false));
        EXPECT_EQ(Window().pos(), corner);
        EXPECT_EQ(Beeps(), step.beeps);
        // No digit, no operator, no clearing.
        EXPECT_EQ(Display(), QStringLiteral("3"));
        EXPECT_EQ(Indicator(), QStringLiteral("+"));
    }
    Stroke(Qt::Key_Equal, Qt::ControlModifier, "=");
    Stroke(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "+");
    EXPECT_EQ(Window().Options().Zoom.Percent(), 150);
    Stroke(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-");
    EXPECT_EQ(Window().Options().Zoom.Percent(), 125);
    Type("=");
    EXPECT_EQ(Display(), QStringLiteral("15"));
}

TEST_F(ZoomTest, AZoomThatWouldNotFitTheScreenBeepsAndChangesNothing)
{
    // 300 % fits 800 x 800 in both layouts; 400 % (592 x 896 extended) does
    // not, in the compact layout too.
    for (int i = 0; i < 6; ++i)
        ZoomIn();
    ASSERT_EQ(Window().Options().Zoom.Percent(), 300);
    EXPECT_EQ(Beeps(), 0);
    ZoomIn();
    EXPECT_EQ(Window().Options().Zoom.Percent(), 300);
    EXPECT_EQ(Window().size(), Client(300, false));
    EXPECT_EQ(Beeps(), 1);
    Type("n");
    EXPECT_EQ(Window().size(), Client(300, true));
    // Through the Audible Warning rule: silent when it is off.
    Window().CalcMenu()->BeeperClick();
    const int beeps = Beeps();
    ZoomIn();
    EXPECT_EQ(Beeps(), beeps);
}

// Sent to the window itself: Qt hands a wheel event on from a key or a panel
// to the window only when the window system sent it (docs/desktop-checks.md).
TEST_F(ZoomTest, CtrlWithTheWheelZoomsANotchAStep)
{
    Wheel(120, Qt::ControlModifier);
    EXPECT_EQ(Window().Options().Zoom.Percent(), 125);
    // A fine wheel's parts of a notch add up.
    Wheel(60, Qt::ControlModifier);
    EXPECT_EQ(Window().Options().Zoom.Percent(), 125);
    Wheel(60, Qt::ControlModifier);
    EXPECT_EQ(Window().Options().Zoom.Percent(), 150);
    Wheel(-240, Qt::ControlModifier);
    EXPECT_EQ(Window().Options().Zoom.Percent(), 100);
    EXPECT_EQ(Beeps(), 0);
    Wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(Beeps(), 1);
    Wheel(120, Qt::NoModifier);
    EXPECT_EQ(Window().Options().Zoom.Percent(), 100);
    EXPECT_EQ(Display(), QStringLiteral("0"));
}

TEST_F(ZoomTest, ClicksAndTheScreenReaderFollowTheZoomedKeys)
{
    ZoomIn();
    ZoomIn();
    ASSERT_EQ(Window().Options().Zoom.Percent(), 150);
    // The middles of the keys at 100 %, times 1.5: 7 at (44.5, 72.5), + at (128.5, 132.5).
    for (const QPoint at : {QPoint(67, 109), QPoint(193, 199), QPoint(67, 109)})
        QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(Display(), QStringLiteral("7"));
    EXPECT_EQ(Indicator(), QStringLiteral("+"));
    KeyButton* seven = Key("SevenButton");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(seven);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(seven->size(), QSize(34, 26));
    EXPECT_EQ(reader->rect(), QRect(seven->mapToGlobal(QPoint()), seven->size()));
}

TEST_F(ZoomTest, TheInstructionsAndTheTapeFollowTheZoom)
{
    ZoomIn();
    Window().CalcMenu()->Instructions1Click();
    ASSERT_TRUE(TheProgram().Instructions);
    auto* memo = TheProgram().Instructions->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->font().pixelSize(), 15);
    const QSize size = TheProgram().Instructions->size();
    // The tape built after the zoom, then zoomed while it is shown.
    Stroke(Qt::Key_T, Qt::ControlModifier, QStringLiteral("\x14"));
    TapeWindow* tape = TheProgram().TapeFileAndWindow->Window();
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->Text()->font().pixelSize(), 15);
    // Between the frames on the side where it stands.
    const QRect beside = tape->frameGeometry();
    const QRect main = Window().frameGeometry();
    EXPECT_EQ(std::max({beside.left() - main.right(), main.left() - beside.right(),
                        beside.top() - main.bottom(), main.top() - beside.bottom()}) -
                  1,
              10)
        << "the gap beside it zoomed too";
    ZoomIn();
    EXPECT_EQ(memo->font().pixelSize(), 18);
    EXPECT_EQ(tape->Text()->font().pixelSize(), 18);
    EXPECT_EQ(TheProgram().Instructions->size(), size);
    EXPECT_TRUE(TInstructions::HelpText().contains(QLatin1String("Ctrl+Plus")));
}

// The window grown near the screen's corner comes back fully onto the
// screen, its corner moving only as far as that needs.
using StoredPlaceZoomTest = ZoomKeysFixture;

TEST_F(StoredPlaceZoomTest, TheGrownWindowStaysOnItsScreen)
{
    WriteSettings(QStringLiteral("[Form]\nLeft=700\nTop=650\n"));
    Start();
    ASSERT_EQ(Window().pos(), QPoint(700, 650)) << "partly off, as stored";
    const QRect screen = Window().screen()->availableGeometry();
    const struct {
        const char* name;
        char key;  // Ctrl with it, or "n" alone
        bool grows;
    } steps[] = {
        {"125 %", '+', true},
        {"150 %", '+', true},
        {"extended", 'n', true},
        {"back to 125 %", '-', false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const QPoint was = Window().pos();
        if (step.key == 'n')
            Type("n");
        else
            ZoomKey(step.key);
        EXPECT_TRUE(screen.contains(Window().frameGeometry()));
        if (step.grows)
            EXPECT_EQ(Window().frameGeometry().bottomRight(), screen.bottomRight());
        else
            EXPECT_EQ(Window().pos(), was) << "where it fits, the corner stays";
    }
}

struct StoredZoom {
    const char* Name;
    const char* Entry;  // the Zoom line of the file
    int Percent;        // the zoom the window starts at
};

const StoredZoom StoredZooms[] = {
    {"AStep", "Zoom=150", 150},
    {"NearestStepBelow", "Zoom=160", 150},
    {"NearestStepAbove", "Zoom=163", 175},
    {"HalfwayTakesTheSmaller", "Zoom=225", 200},
    {"Hexadecimal", "Zoom=0xFA", 250},
    {"BelowTheSteps", "Zoom=40", 100},
    {"Negative", "Zoom=-150", 100},
    {"Unreadable", "Zoom=big", 100},
    {"Empty", "Zoom=", 100},
    {"DoesNotFitTheScreenTakesTheLargestThatDoes", "Zoom=400", 300},
    {"FarBeyondTheStepsAndTheScreen", "Zoom=2147483647", 300},
};

class StoredZoomTest : public ProgramFixture, public ::testing::WithParamInterface<StoredZoom> {};

TEST_P(StoredZoomTest, StartsAtTheNearestStepThatFits)
{
    WriteSettings(QStringLiteral("[Form]\nExtended=1\n%1\n").arg(QLatin1String(GetParam().Entry)));
    Start();
    const int percent = GetParam().Percent;
    EXPECT_EQ(Window().Options().Zoom.Percent(), percent);
    EXPECT_EQ(Window().height(), (TCalcul::ExtendedHeight * percent + 50) / 100);
    EXPECT_TRUE(Engine().State().ExtendedView);
}

INSTANTIATE_TEST_SUITE_P(Files, StoredZoomTest, ::testing::ValuesIn(StoredZooms),
                         [](const auto& info) { return std::string(info.param.Name); });

struct SavedZoom {
    const char* Name;
    const char* File;   // before the start
    const char* Keys;   // Ctrl with each: "+" zooms in, "-" out, "0" back to 100 %
    const char* Saved;  // the Zoom line after the close, or nullptr for none
};

const SavedZoom SavedZooms[] = {
    {"NeverZoomed", "", "", nullptr},
    {"ZoomedAndBack", "", "++--", nullptr},
    {"Zoomed", "", "+", "Zoom=125"},
    {"KeptAt100", "[Form]\nZoom=100\n", "", "Zoom=100"},
    {"BackToTheDesignSize", "[Form]\nZoom=200\n", "0", "Zoom=100"},
    {"OddValueWrittenAsItsStep", "[Form]\nZoom=0x96\n", "", "Zoom=150"},
    {"UnreadableWrittenAs100", "[Form]\nZoom=big\n", "", "Zoom=100"},
    {"TooLargeForTheScreenKept", "[Form]\nZoom=400\n", "", "Zoom=400"},
    {"TooLargeForTheScreenUntilZoomed", "[Form]\nZoom=400\n", "-", "Zoom=250"},
};

class SavedZoomTest : public ProgramFixture, public ::testing::WithParamInterface<SavedZoom> {};

TEST_P(SavedZoomTest, TheEntryIsWrittenOnlyWhenZoomedOrAlreadyThere)
{
    const SavedZoom& row = GetParam();
    WriteSettings(QLatin1String(row.File));
    Start();
    for (const char* key = row.Keys; *key; ++key) {
        const int code = *key == '+' ? Qt::Key_Plus : *key == '-' ? Qt::Key_Minus : Qt::Key_0;
        Stroke(code, Qt::ControlModifier, QString(QLatin1Char(*key)));
    }
    Window().close();
    const QString text = SettingsText();
    if (!row.Saved) {
        EXPECT_FALSE(text.contains(QLatin1String("Zoom"))) << text.toStdString();
        return;
    }
    // In the main window's section: a new entry after the others there.
    const int at = text.indexOf(QLatin1String(row.Saved));
    EXPECT_GT(at, text.indexOf(QLatin1String(row.File[0] ? "[Form]" : "Always on Top=")))
        << text.toStdString();
    EXPECT_LT(at, text.indexOf(QLatin1String("[Audible]"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1String("Zoom=")), 1) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, SavedZoomTest, ::testing::ValuesIn(SavedZooms),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tabulo
