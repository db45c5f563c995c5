// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation through the real window, by keyboard and mouse together,
// read back as a screen reader reads the display.
#include <QAccessible>

#include "CalculFixture.h"
#include "window/BevelPanel.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

TEST_F(CalculFixture, WholeCalculationByKeyboardAndMouse)
{
    Type("12");
    Click("AddButton");
    Type("3");
    Click("EqualsButton");
    EXPECT_EQ(Display(), QStringLiteral("15"));
    Type("*");
    Click("TwoButton");
    Stroke(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(Display(), QStringLiteral("30"));
    Click("Memplus");
    EXPECT_EQ(Indicator(), QStringLiteral("M"));
    Stroke(Qt::Key_Escape);
    EXPECT_EQ(Display(), QStringLiteral("0"));
    EXPECT_EQ(Indicator(), QStringLiteral("M"));
    Type("150+10%");
    EXPECT_EQ(Display(), QStringLiteral("15"));
    Stroke(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(Display(), QStringLiteral("165"));
    Click("DivideButton");
    Stroke(Qt::Key_F6);
    Type("=");
    EXPECT_EQ(Display(), QStringLiteral("5.5"));
    Click("SqrtButton");
    Type("r");
    EXPECT_EQ(Display(), QStringLiteral("2"));
    // A screen reader hears of every change to the display.
    EXPECT_EQ(Window().ResultPanel()->accessibleName(), QStringLiteral("2"));
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(Window().ResultPanel());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::StaticText);
    EXPECT_TRUE(m_box.Boxes().empty());
}

TEST_F(CalculFixture, ASecondWindowOnTheCalculatorLeavesTheFirstOneShowingIt)
{
    Type("7");
    { TCalcul second(TheProgram().Engine, SecondaryWindows{}, true); }
    Type("8");
    EXPECT_EQ(Display(), QStringLiteral("78"));
}

}  // namespace
}  // namespace tabulo
