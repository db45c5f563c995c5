// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up menu: its entries, where it opens, and the options it switches.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "CalculFixture.h"
#include "Calculator.h"
#include "dialogs/TInstructions.h"
#include "window/BevelPanel.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// Drives the pop-up menu by mouse, by keyboard and by triggering its entries, then reads the
// outcome from the check marks, Window().Options() and Engine().State(). Where a test opens the
// menu on screen, it waits for the exposure before it reads the menu's geometry or picks from it.
class MenuTest : public CalculFixture {
protected:
    void SetUp() override
    {
        // The position matters to the tests that compare the menu's edges with the mouse: Qt
        // shifts a popup that would cross the screen edge, and they would then fail.
        CalculFixture::SetUp();
        // Room below and around the window for the menu.
        Window().move(300, 100);
    }

    // Finds an entry by object name, not by caption. findChild gives null for an unknown name and
    // the callers dereference the result at once, so the name has to match exactly.
    QAction* Entry(const char* name)
    {
        return Window().CalcMenu()->findChild<QAction*>(QLatin1String(name));
    }

    // What resting the mouse on a control shows.
    QString HintOver(QWidget* widget)
    {
        // Qt takes a tooltip down after a short delay. Without the wait, the hint of the widget
        // asked before could still be visible and be read as this one's.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(MenuTest, FiveEntriesInOrderWithTheirMarks)
{
    QStringList captions;
    for (QAction* entry : Window().CalcMenu()->actions())
        captions << entry->text();
    EXPECT_EQ(captions, (QStringList{"About", "Instructions", "Always on Top", "Audible Warning",
                                     "Show Menu Hint"}));
    EXPECT_FALSE(Entry("About1")->isCheckable());
    EXPECT_FALSE(Entry("Instructions1")->isCheckable());
    EXPECT_TRUE(Entry("Topset")->isChecked());
    EXPECT_TRUE(Entry("Beeper")->isChecked());
    EXPECT_TRUE(Entry("ShowMenuHint1")->isChecked());
}

TEST_F(MenuTest, RightClickAnywhereOpensTheMenuBelowTheMouseCentredOnIt)
{
    for (const char* name : {"SevenButton", "EqualsButton", "ResultPanel", "Mempanel", "Calcul"}) {
        SCOPED_TRACE(name);
        QWidget* target = QLatin1String(name) == QLatin1String("Calcul")
            ? static_cast<QWidget*>(&Window())
            : Control(QLatin1String(name));
        // The window's own ground: between the indicator and the first key row.
        const QPoint at = target == &Window() ? QPoint(3, 3) : target->rect().center();
        RightClick(target, at);
        QMenu* menu = Window().CalcMenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QPoint mouse = target->mapToGlobal(at);
        EXPECT_EQ(menu->geometry().top(), mouse.y());
        // A pixel of slack for integer halves: a menu 120 wide placed at x 100 for a mouse at 160
        // covers 100 to 219, and QRect::center() gives 159.
        EXPECT_LE(std::abs(menu->geometry().center().x() - mouse.x()), 1);
        menu->close();
    }
    EXPECT_EQ(Display(), QStringLiteral("0"));
}

// The keyboard's menu key as the X11 plugin hands it over: Qt's keyboard
// request for a context menu, then the key itself, down and up, all
// through the window. The menu opens once, below the centre of "=", the
// focused key, on its first entry, and neither the key nor its release
// reaches the calculation.
TEST_F(MenuTest, MenuKeyOpensTheMenuOnceBelowTheFocusedKeyOnItsFirstEntry)
{
    Type("12+3");
    QMenu* menu = Window().CalcMenu();
    int openings = 0;
    QObject::connect(menu, &QMenu::aboutToShow, [&openings] { ++openings; });
    // Both positions are null, so the menu's place has to come from the focused key and not from
    // the event.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(Window().windowHandle(), &request);
    Press(Qt::Key_Menu);
    Release(Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(menu->activeAction(), Entry("About1"));
    QWidget* equals = Key("EqualsButton");
    const QPoint centre = equals->mapToGlobal(equals->rect().center());
    EXPECT_EQ(menu->geometry().top(), centre.y());
    EXPECT_LE(std::abs(menu->geometry().center().x() - centre.x()), 1);
    Stroke(Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    // Escape closed the menu without clearing: the second operand 3 is still shown, and the
    // pending 12+ then gives 15.
    EXPECT_EQ(Display(), QStringLiteral("3"));
    Type("=");
    EXPECT_EQ(Display(), QStringLiteral("15"));
}

TEST_F(MenuTest, ChoosingAnEntryWithTheMouseRunsIt)
{
    RightClick(Key("SevenButton"), QPoint(5, 5));
    QMenu* menu = Window().CalcMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // actionGeometry() is in the menu's own coordinates, as mouseClick expects. The entry starts
    // checked, so one click switches the warning off.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(Entry("Beeper")).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(Entry("Beeper")->isChecked());
    EXPECT_FALSE(Engine().State().AudibleWarning);
}

TEST_F(MenuTest, AlwaysOnTopSwitchesInPlace)
{
    const QPoint corner = Window().pos();
    Entry("Topset")->trigger();
    EXPECT_FALSE(Entry("Topset")->isChecked());
    EXPECT_FALSE(Window().StaysOnTop());
    // Changing the window flags of a shown QWidget hides it and can recreate its native window.
    // Hence the flag is read from the native window's handle, and visibility and position are
    // checked along with it.
    EXPECT_FALSE(Window().windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().pos(), corner);
    Entry("Topset")->trigger();
    EXPECT_TRUE(Entry("Topset")->isChecked());
    EXPECT_TRUE(Window().windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Window().pos(), corner);
}

TEST_F(MenuTest, AudibleWarningBeepsOnceWhenSwitchedOn)
{
    Entry("Beeper")->trigger();
    EXPECT_FALSE(Engine().State().AudibleWarning);
    EXPECT_EQ(Beeps(), 0);
    Type("1/0=");
    EXPECT_EQ(Display(), QStringLiteral("Divn. By Zero"));
    EXPECT_EQ(Beeps(), 0);
    // Switching on gives one beep by itself. The count was still 0 after the division by zero
    // above, so the 1 belongs to the switch, and the next error makes it 2.
    Entry("Beeper")->trigger();
    EXPECT_TRUE(Entry("Beeper")->isChecked());
    EXPECT_TRUE(Engine().State().AudibleWarning);
    EXPECT_EQ(Beeps(), 1);
    Type("1/0=");
    EXPECT_EQ(Beeps(), 2);
}

// One value: set at once, it shows in the window, the engine and the marks.
TEST_F(MenuTest, OptionsTakeEffectEverywhereAtOnce)
{
    // The four values differ from the start, where the three marks are on and the layout is
    // compact, so a setting that was not carried over shows up.
    WindowOptions options;
    options.AlwaysOnTop = false;
    options.AudibleWarning = false;
    options.ShowHint = false;
    options.Extended = true;
    Window().SetOptions(options);
    EXPECT_FALSE(Window().StaysOnTop());
    EXPECT_FALSE(Engine().State().AudibleWarning);
    EXPECT_TRUE(Engine().State().ExtendedView);
    EXPECT_EQ(Window().height(), TCalcul::ExtendedHeight);
    for (const char* name : {"Topset", "Beeper", "ShowMenuHint1"})
        EXPECT_FALSE(Entry(name)->isChecked()) << name;
    EXPECT_EQ(Beeps(), 0);
    // The layout key switches the same value.
    Click(QStringLiteral("ShowTrigButton"));
    // The key flips Extended and leaves the warning off as set above, so the change starts from
    // the current options and not from the defaults.
    EXPECT_FALSE(Window().Options().Extended);
    EXPECT_FALSE(Window().Options().AudibleWarning);
    EXPECT_FALSE(Engine().State().ExtendedView);
    EXPECT_EQ(Window().height(), TCalcul::CompactHeight);
}

TEST_F(MenuTest, ShowMenuHintSwitchesEveryHintButTheIndicators)
{
    const QString menuHint = QStringLiteral("Right Click for Menu");
    const QString ownHint = QStringLiteral("Double click toggles show operator");
    EXPECT_EQ(HintOver(Key("SevenButton")), menuHint);
    EXPECT_EQ(HintOver(Window().ResultPanel()),
              QStringLiteral("Right Click for Menu, Double Click for Tape"));
    EXPECT_EQ(HintOver(Window().Mempanel()), ownHint);
    Entry("ShowMenuHint1")->trigger();
    EXPECT_FALSE(Entry("ShowMenuHint1")->isChecked());
    EXPECT_FALSE(Window().Options().ShowHint);
    EXPECT_EQ(HintOver(Key("SevenButton")), QString());
    EXPECT_EQ(HintOver(Window().ResultPanel()), QString());
    // An unanswered help event passes from a widget to its parents up to the window, so the
    // window's own hint has to be gone as well.
    EXPECT_EQ(HintOver(&Window()), QString());
    EXPECT_EQ(HintOver(Window().Mempanel()), ownHint);
    Entry("ShowMenuHint1")->trigger();
    EXPECT_EQ(HintOver(Key("EqualsButton")), menuHint);
}

TEST_F(MenuTest, ClosingTheMenuNeverClears)
{
    Type("12+3");
    RightClick(Key("SevenButton"), QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window().CalcMenu()));
    QTest::keyClick(Window().CalcMenu(), Qt::Key_Escape);
    ASSERT_FALSE(Window().CalcMenu()->isVisible());
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(Display(), QStringLiteral("3"));
    Type("=");
    EXPECT_EQ(Display(), QStringLiteral("15"));
}

TEST_F(MenuTest, InstructionsTwiceIsOneWindowBroughtToTheFront)
{
    Entry("Instructions1")->trigger();
    TInstructions* instructions = TheProgram().Instructions.get();
    ASSERT_TRUE(QTest::qWaitForWindowActive(instructions));
    // The main window is made active first, otherwise the second trigger would have nothing to
    // bring forward and the test would pass without it.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Entry("Instructions1")->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(instructions));
    EXPECT_EQ(QApplication::topLevelWidgets().count(instructions), 1);
    EXPECT_EQ(Window().findChildren<TInstructions*>().size(), 0);
}

TEST_F(MenuTest, InstructionsRestoresAMinimisedWindow)
{
    Entry("Instructions1")->trigger();
    TInstructions* instructions = TheProgram().Instructions.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(instructions));
    instructions->showMinimized();
    Entry("Instructions1")->trigger();
    // Qt counts a minimised window as visible, so isVisible() alone would pass without a restore;
    // this check is the one that proves it.
    EXPECT_FALSE(instructions->isMinimized());
    EXPECT_TRUE(instructions->isVisible());
}

}  // namespace
}  // namespace tabulo
