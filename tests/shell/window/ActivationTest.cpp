// SPDX-License-Identifier: GPL-3.0-or-later
// The activation rule: the calculator clears when the focus comes into the
// main window while the program's last focused window was another one or
// none, and only then.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include "CalculFixture.h"
#include "Calculator.h"
#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"
#include "dialogs/TapeKeeper.h"
#include "dialogs/TapeWindow.h"
#include "window/BevelPanel.h"
#include "window/ActivationRecord.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

class ActivationTest : public CalculFixture {
protected:
    // A pending 12 + 3 with memory, to see what a clearing takes away.
    void StartCalculation()
    {
        Type("7");
        Stroke(Qt::Key_F8);
        Stroke(Qt::Key_Escape);
        Type("12+3");
        ASSERT_EQ(Display(), QStringLiteral("3"));
    }

    void ExpectCleared()
    {
        const CalculatorState& state = Engine().State();
        EXPECT_EQ(Display(), QStringLiteral("0"));
        EXPECT_EQ(state.PendingOp, '0');
        EXPECT_EQ(state.OperandText.Str(), "0");
        EXPECT_EQ(state.MemoryValue, 7);
        EXPECT_EQ(Indicator(), QStringLiteral("M"));
    }

    void ExpectKept()
    {
        EXPECT_EQ(Display(), QStringLiteral("3"));
        EXPECT_EQ(Engine().State().PendingOp, '+');
        Type("=");
        EXPECT_EQ(Display(), QStringLiteral("15"));
    }

    void ActivateMain()
    {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    ActivationRecord& Record() { return *Window().findChild<ActivationRecord*>(); }
};

TEST_F(ActivationTest, FirstShowingReplacesTheSampleText)
{
    EXPECT_EQ(Display(), QStringLiteral("0"));
    EXPECT_EQ(Record().LastFocused(), Window().windowHandle());
    EXPECT_EQ(FocusName(), QStringLiteral("EqualsButton"));
}

using FirstShowingTest = ProgramFixture;

TEST_F(FirstShowingTest, ShowsZeroBeforeAnyActivation)
{
    // Where nothing activates a new window: the showing alone, with the
    // window system's activation not yet delivered.
    StartProgram(TheProgram());
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().findChild<ActivationRecord*>()->LastFocused(), nullptr);
    EXPECT_EQ(Display(), QStringLiteral("0"));
    EXPECT_EQ(Window().ResultPanel()->Caption(), QStringLiteral("0"));
}

TEST_F(ActivationTest, ComingBackFromInstructionsClears)
{
    StartCalculation();
    Window().CalcMenu()->Instructions1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TheProgram().Instructions.get()));
    ActivateMain();
    ExpectCleared();
}

TEST_F(ActivationTest, ClosingInstructionsAndReturningClears)
{
    StartCalculation();
    Window().CalcMenu()->Instructions1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TheProgram().Instructions.get()));
    TheProgram().Instructions->close();
    ActivateMain();
    ExpectCleared();
}

TEST_F(ActivationTest, ComingBackFromAnotherApplicationAfterInstructionsClears)
{
    StartCalculation();
    Window().CalcMenu()->Instructions1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TheProgram().Instructions.get()));
    // The user went on to another application, then clicked the calculator.
    Record().FocusWindowChanged(nullptr);
    Record().FocusWindowChanged(Window().windowHandle());
    ExpectCleared();
}

TEST_F(ActivationTest, AnotherApplicationOrMinimiseAndBackKeepsTheCalculation)
{
    StartCalculation();
    // The focus leaves the program, then comes back to the main window.
    Record().FocusWindowChanged(nullptr);
    Record().FocusWindowChanged(Window().windowHandle());
    ExpectKept();
}

TEST_F(ActivationTest, ClosingTheAboutBoxKeepsTheCalculation)
{
    StartCalculation();
    AllowModal(true);
    bool shown = false;
    bool aboveMain = false;
    QTimer::singleShot(0, [&] {
        TAboutCalc& about = *TheProgram().AboutCalc;
        shown = about.isVisible();
        // A main window that stays on top must not cover the box.
        aboveMain = about.windowHandle()->transientParent() == Window().windowHandle();
        about.accept();
    });
    Window().CalcMenu()->About1Click();
    AllowModal(false);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(aboveMain);
    ActivateMain();
    ExpectKept();
}

TEST_F(ActivationTest, ClosingAModalWindowKeepsTheCalculation)
{
    // What the error box does to the focus: a modal window over the main one.
    StartCalculation();
    AllowModal(true);
    QDialog modal;
    modal.setModal(true);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    modal.hide();
    AllowModal(false);
    ActivateMain();
    ExpectKept();
}

TEST_F(ActivationTest, ClosingThePopupMenuKeepsTheCalculation)
{
    StartCalculation();
    Window().CalcMenu()->PopupCalcMenu(Window().mapToGlobal(QPoint(70, 70)), false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window().CalcMenu()));
    QTest::keyClick(Window().CalcMenu(), Qt::Key_Escape);
    EXPECT_FALSE(Window().CalcMenu()->isVisible());
    ActivateMain();
    ExpectKept();
}

// The tape is where the user looks while calculating: a visit to it is not
// a visit elsewhere, whichever way the focus went there and came back.
TEST_F(ActivationTest, ComingBackFromTheTapeKeepsTheCalculation)
{
    const struct {
        const char* Name;
        std::function<void(TapeWindow&)> Visit;
    } rows[] = {
        {"the window manager activates it", [](TapeWindow&) {}},
        {"a click into its text",
         [](TapeWindow& tape) {
             QTest::mouseClick(tape.Text()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
         }},
        {"a line selected and copied",
         [](TapeWindow& tape) {
             QTest::mouseDClick(tape.Text()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
             QTest::keyClick(tape.Text(), Qt::Key_C, Qt::ControlModifier);
             EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
         }},
        {"Ctrl+T pressed in it, which hides it",
         [](TapeWindow& tape) {
             QTest::keyClick(tape.Text(), Qt::Key_T, Qt::ControlModifier);
             EXPECT_FALSE(tape.isVisible());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        StartCalculation();
        Window().Perform(Action::SwitchTape);
        TapeWindow& tape = *TheProgram().TapeFileAndWindow->Window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tape));
        tape.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tape));
        row.Visit(tape);
        ActivateMain();
        ExpectKept();
        if (tape.isVisible())
            Window().Perform(Action::SwitchTape);
    }
}

TEST_F(ActivationTest, ComingBackFromInstructionsThroughTheTapeClears)
{
    StartCalculation();
    Window().Perform(Action::SwitchTape);
    TapeWindow& tape = *TheProgram().TapeFileAndWindow->Window();
    Window().CalcMenu()->Instructions1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TheProgram().Instructions.get()));
    tape.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tape));
    ActivateMain();
    ExpectCleared();
}

TEST_F(ActivationTest, KeysTypedIntoInstructionsNeverReachTheCalculator)
{
    StartCalculation();
    Window().CalcMenu()->Instructions1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TheProgram().Instructions.get()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99="));
    EXPECT_EQ(Engine().State().EntryText.Str(), "3");
}

}  // namespace
}  // namespace tabulo
