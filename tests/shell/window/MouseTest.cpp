// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the keys through the window system: every key reaches its
// handler, and the focus comes back to the equals key.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include "CalculFixture.h"
#include "Calculator.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapeWindow.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/PushKey.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// One key clicked once. The test types Before, clicks Key, types After and then compares the
// display and the indicator. An empty Indicator demands an empty panel, a null one skips the
// check. Key also names the test, so it must suit a GoogleTest name.
struct ClickCase {
    const char* Key;
    const char* Before;  // typed before the click
    const char* After;   // typed after it
    const char* Display;
    const char* Indicator;  // nullptr: not looked at
};

// 150+10 and a click on percent gives 10 % of 150, so 15; 8, divide and 2= give 4. Clear entry
// leaves the + in the indicator, while clear empties it. Where the display stays as it was, as for
// DegRadButton and ShowTrigButton, the effect is checked by tests of their own further down.
const ClickCase ClickCases[] = {
    {"ClearEntryButton", "12+34", "", "0", "+"},
    {"ClearButton", "12+34", "", "0", ""},
    {"Memclear", "5", "", "5", ""},
    {"Memrecall", "", "", "0", nullptr},
    {"Memminus", "5", "", "5", "M"},
    {"Memplus", "5", "", "5", "M"},
    {"PercentButton", "150+10", "", "15", "%"},
    {"ChangeButton", "4", "", "-4", nullptr},
    {"SevenButton", "1", "", "17", nullptr},
    {"EightButton", "1", "", "18", nullptr},
    {"NineButton", "1", "", "19", nullptr},
    {"DivideButton", "8", "2=", "4", nullptr},
    {"ReciprocalButton", "4", "", "0.25", nullptr},
    {"FourButton", "1", "", "14", nullptr},
    {"FiveButton", "1", "", "15", nullptr},
    {"SixButton", "1", "", "16", nullptr},
    {"MultiplyButton", "8", "2=", "16", nullptr},
    {"SquareButton", "9", "", "81", nullptr},
    {"OneButton", "2", "", "21", nullptr},
    {"TwoButton", "1", "", "12", nullptr},
    {"ThreeButton", "1", "", "13", nullptr},
    {"SubtractButton", "8", "2=", "6", nullptr},
    {"SqrtButton", "81", "", "9", nullptr},
    {"NumberButton", "1", "", "10", nullptr},
    {"PeriodButton", "1", "", "1.", nullptr},
    {"EqualsButton", "7+2", "", "9", ""},
    {"AddButton", "8", "2=", "10", nullptr},
    {"PiButton", "", "", "3.141592653589", nullptr},
    {"nthPowerButton", "2", "10=", "1024", nullptr},
    {"nthRootButton", "27", "3=", "3", nullptr},
    {"ExponentialButton", "1", "", "2.718281828459", nullptr},
    {"NatLogButton", "1", "", "0", nullptr},
    {"SineButton", "30", "", "0.5", nullptr},
    {"CosineButton", "60", "", "0.5", nullptr},
    {"TanButton", "45", "", "1", nullptr},
    {"ArcSineButton", "0.5", "", "30", nullptr},
    {"ArcCosButton", "0.5", "", "60", nullptr},
    {"ArcTanButton", "1", "", "45", nullptr},
    {"DegRadButton", "1", "", "1", nullptr},
    {"RoundButton", "2.6", "", "3", nullptr},
    {"ShowTrigButton", "12", "", "12", nullptr},
};

class ClickTest : public CalculFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ClickReachesTheHandlerAndLeavesTheFocusOnEquals)
{
    const ClickCase& row = GetParam();
    // Keys of the lower rows lie outside the compact window, where a click through the window
    // system cannot land. In the ShowTrigButton row the click therefore shrinks the window again.
    Type("n");  // every key in sight
    Type(QLatin1String(row.Before));
    Click(QLatin1String(row.Key));
    EXPECT_EQ(FocusName(), QStringLiteral("EqualsButton"));
    Type(QLatin1String(row.After));
    EXPECT_EQ(Display(), QString::fromLatin1(row.Display));
    if (row.Indicator) {
        EXPECT_EQ(Indicator(), QString::fromLatin1(row.Indicator));
    }
    EXPECT_TRUE(m_box.Boxes().empty());
}

// The generator uses the key's name as the test's name. GoogleTest rejects duplicates, so the
// table can hold one row for a key at most.
INSTANTIATE_TEST_SUITE_P(EveryKey, ClickTest, ::testing::ValuesIn(ClickCases),
                         [](const auto& info) { return std::string(info.param.Key); });

// Goes from the window's keys to the table, so a key added to the window without a row fails by
// name.
TEST_F(CalculFixture, EveryKeyHasAClickCase)
{
    std::vector<std::string> missing;
    for (KeyButton* key : Window().Keys()) {
        const std::string name = key->objectName().toStdString();
        bool found = false;
        for (const ClickCase& row : ClickCases)
            found = found || name == row.Key;
        if (!found)
            missing.push_back(name);
    }
    // The message part of the macro is evaluated on failure alone, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// The register gets +5 and then -2, so recall shows 3. The clears in between empty the entry and
// leave the memory alone, so the 3 has to come from the register.
TEST_F(CalculFixture, MemoryKeysReachTheRegister)
{
    Type("n5");
    Click("Memplus");
    Click("ClearButton");
    Type("2");
    Click("Memminus");
    Click("ClearButton");
    Click("Memrecall");
    EXPECT_EQ(Display(), QStringLiteral("3"));
    Click("Memclear");
    EXPECT_EQ(Engine().State().MemoryValue, 0);
}

// The start is degrees. The capitals in the caption mark the mode in force, deg/RAD for radians,
// and the accessible description says the same in words.
TEST_F(CalculFixture, DegreeRadianKeySwitchesTheModeAndItsCaption)
{
    Type("n");
    Click("DegRadButton");
    EXPECT_FALSE(Engine().State().DegreeMode);
    EXPECT_EQ(Key("DegRadButton")->ShownCaption(), QStringLiteral("deg/RAD"));
    EXPECT_EQ(Key("DegRadButton")->accessibleDescription(), QStringLiteral("Radians"));
    Click("DegRadButton");
    EXPECT_TRUE(Engine().State().DegreeMode);
    EXPECT_EQ(Key("DegRadButton")->ShownCaption(), QStringLiteral("DEG/rad"));
    EXPECT_EQ(Key("DegRadButton")->accessibleDescription(), QStringLiteral("Degrees"));
}

TEST_F(CalculFixture, SpeedKeyLeavesTheFocusWhereItWas)
{
    Type("n2");
    // Left moves the focus off equals first. In the click table it starts there, so a key that
    // leaves it alone looks the same as one that hands it back.
    Stroke(Qt::Key_Left);
    ASSERT_EQ(FocusName(), QStringLiteral("Mempanel"));
    // x to the n shows no text, so nothing brings the focus back.
    Click("nthPowerButton");
    EXPECT_EQ(FocusName(), QStringLiteral("Mempanel"));
}

TEST_F(CalculFixture, ClickingAPushKeyThenSpaceGivesEquals)
{
    Type("12+3");
    Click("ClearEntryButton");
    Type("5");
    // Clear entry drops the 3 and 5 takes its place, so equals gives 12+5 = 17. Had the focus
    // stayed on the clicked key, Space would act on that key instead.
    Stroke(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(Display(), QStringLiteral("17"));
}

TEST_F(CalculFixture, OnlyTheLeftButtonGivesAPushKeyTheFocus)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        Stroke(Qt::Key_Escape);
        Type("12+3");
        QWidget* clearEntry = Key("ClearEntryButton");
        QTest::mouseClick(Window().windowHandle(), button, Qt::NoModifier,
                          clearEntry->mapTo(&Window(), clearEntry->rect().center()));
        // An open popup takes the keyboard, so the menu from a right click has to go before Return
        // is sent.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        EXPECT_EQ(FocusName(), QStringLiteral("EqualsButton"));
        Stroke(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(Display(), QStringLiteral("15"));
    }
}

TEST_F(CalculFixture, IndicatorDoubleClickSwitchesTheOperatorEcho)
{
    Type("1+");
    ASSERT_EQ(Indicator(), QStringLiteral("+"));
    const QPoint centre = Window().Mempanel()->geometry().center();
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_FALSE(Engine().State().ShowOperator);
    // The echo already shown stays; the next operator shows none.
    EXPECT_EQ(Indicator(), QStringLiteral("+"));
    // The * comes with the echo off, so the old + stays on the panel although a new operator was
    // taken.
    Type("2*");
    EXPECT_EQ(Indicator(), QStringLiteral("+"));
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(Engine().State().ShowOperator);
    Type("3-");
    EXPECT_EQ(Indicator(), QStringLiteral("-"));
}

TEST_F(CalculFixture, DisplayDoubleClickSwitchesTheTapeAndTheIndicatorsDoesNot)
{
    Type("12+7=");
    const auto doubleClick = [this](BevelPanel* panel) {
        QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           panel->geometry().center());
    };
    // Window() is tested before use, as it may be null while no tape has been opened.
    const auto tapeShown = [this] {
        return TheProgram().TapeFileAndWindow->Window() && TheProgram().TapeFileAndWindow->Window()->IsShown();
    };
    doubleClick(Window().Mempanel());
    EXPECT_FALSE(tapeShown());
    EXPECT_FALSE(Engine().State().ShowOperator) << "the indicator's own meaning";
    doubleClick(Window().ResultPanel());
    ASSERT_TRUE(tapeShown());
    EXPECT_EQ(Display(), QStringLiteral("19")) << "the calculation is untouched";
    EXPECT_EQ(TheProgram().TapeFileAndWindow->Window()->Text()->document()->blockCount(), 4);
    doubleClick(Window().ResultPanel());
    EXPECT_FALSE(tapeShown());
    EXPECT_FALSE(Engine().State().ShowOperator) << "the display's double clicks leave it";
}

// Height also decides the view flag the test expects and whether the lower rows can be seen.
// Caption names what the next click would do, so the compact layout reads Exte&nd, the & marking
// the shortcut letter.
struct LayoutCase {
    const char* Name;
    int Switches;
    int Height;
    const char* Caption;
};

const LayoutCase LayoutCases[] = {
    {"StartsCompact", 0, TCalcul::CompactHeight, "Exte&nd"},
    {"OneSwitchExtends", 1, TCalcul::ExtendedHeight, "Shri&nk"},
    {"TwoSwitchesShrink", 2, TCalcul::CompactHeight, "Exte&nd"},
};

class LayoutTest : public CalculFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, LayoutKeySwitchesHeightCaptionAndFlag)
{
    const LayoutCase& row = GetParam();
    const QPoint corner = Window().pos();
    for (int i = 0; i < row.Switches; ++i)
        Click("ShowTrigButton");
    EXPECT_EQ(Window().size(), QSize(TCalcul::ClientWidth, row.Height));
    EXPECT_EQ(Key("ShowTrigButton")->Caption(), QLatin1String(row.Caption));
    EXPECT_EQ(Engine().State().ExtendedView, row.Height == TCalcul::ExtendedHeight);
    EXPECT_EQ(Window().pos(), corner);
    // The lower rows are out of reach exactly in the compact layout.
    EXPECT_EQ(Key("PiButton")->visibleRegion().isEmpty(), row.Height == TCalcul::CompactHeight);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, ::testing::ValuesIn(LayoutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Switches twice, by a click and by the n key, both times between an operator and its second
// operand: 12+3 = 15 and 4+1 = 5.
TEST_F(CalculFixture, SwitchingLayoutKeepsThePendingCalculation)
{
    Type("12+");
    Click("ShowTrigButton");
    Type("3=");
    EXPECT_EQ(Display(), QStringLiteral("15"));
    Type("4+");
    Stroke(Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    Type("1=");
    EXPECT_EQ(Display(), QStringLiteral("5"));
}

struct HiddenKeyCase {
    const char* Name;
    const char* Keys;
    const char* Display;
};

// Keys of the rows below the compact area still answer the keyboard.
const HiddenKeyCase HiddenKeyCases[] = {
    {"RoundByR", "2.5r", "3"},
    {"PiByP", "p", "3.141592653589"},
    {"PowerByCaret", "3^4=", "81"},
};

class HiddenKeyTest : public CalculFixture, public ::testing::WithParamInterface<HiddenKeyCase> {};

TEST_P(HiddenKeyTest, AnswersItsKeyInTheCompactLayout)
{
    // The compact start is asserted first, since in the extended layout the keys would not be
    // hidden and the case would prove nothing.
    ASSERT_FALSE(Engine().State().ExtendedView);
    Type(QLatin1String(GetParam().Keys));
    EXPECT_EQ(Display(), QLatin1String(GetParam().Display));
    // Answering a hidden key must not extend the window to show it.
    EXPECT_FALSE(Engine().State().ExtendedView);
}

INSTANTIATE_TEST_SUITE_P(Compact, HiddenKeyTest, ::testing::ValuesIn(HiddenKeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tabulo
