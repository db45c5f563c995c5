// SPDX-License-Identifier: GPL-3.0-or-later
// The start order, the settings load of the main window's creation and the
// save of its close.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QTest>

#include "CalculFixture.h"
#include "Calculator.h"
#include "dialogs/TAboutCalc.h"
#include "dialogs/TInstructions.h"
#include "settings/SchemeState.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// Runs the program from its settings file to its close, and checks the window, the engine's state
// and the menu against what was stored, then the file against what the close wrote. A test that
// needs stored settings writes them before Start, because the load belongs to the window's
// creation. Error boxes are collected in m_box, so a test can read their texts. Entry finds a menu
// entry by its object name, and gives null when there is none.
QAction* Entry(TCalcul& window, const char* name)
{
    return window.CalcMenu()->findChild<QAction*>(QLatin1String(name));
}

using StartupTest = ProgramFixture;

// Counts the close events of the object it is installed on. The comparison adds 1 or 0, and the
// false result lets the event go on to its receiver, so the close itself is not disturbed.
struct CloseCounter : QObject {
    int Count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::Close;
        return false;
    }
};

TEST_F(StartupTest, StartOrderLeavesTheMainWindowActiveAndTheOthersUnbuilt)
{
    Start();
    const CalculatorState& state = Engine().State();
    // The desktop finds the entry, the icon and the AppStream data by the id.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("io.github.tabulo.Calculator"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.tabulo.Calculator"));
    // From a title bar's to a window list's on a screen of twice the
    // density; none larger, which only the icon theme's users draw.
    const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    // Both ends of the range must be there; the loop then rules out anything wider than 64.
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
    EXPECT_TRUE(iconSizes.contains(QSize(64, 64)));
    for (const QSize& size : iconSizes)
        EXPECT_LE(size.width(), 64);
    EXPECT_EQ(Window().windowIconText(), QStringLiteral("Tabulo Calculator"));
    EXPECT_TRUE(state.DegreeMode);
    EXPECT_TRUE(state.ShowOperator);
    EXPECT_EQ(state.MemoryValue, 0);
    EXPECT_EQ(Display(), QStringLiteral("0"));
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Tabulocalc"));
    EXPECT_EQ(Window().objectName(), QStringLiteral("Calcul"));
    EXPECT_TRUE(QApplication::activeWindow() == &Window());
    // Built when the menu first opens them, not at start.
    EXPECT_FALSE(TheProgram().Instructions);
    EXPECT_FALSE(TheProgram().AboutCalc);
    EXPECT_FALSE(Window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Window().windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal limits keep the user from resizing the window, in line with the missing maximize
    // button.
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
}

TEST_F(StartupTest, MemoryFaultIsReportedDuringCreationWithTheTitleAndEverythingElseApplied)
{
    // Every valid value here differs from the one a start without a file gives, so a setting
    // skipped because of the bad memory text would show below.
    WriteSettings(QStringLiteral("[Form]\nLeft=10\nTop=20\nShow Hint=0\nExtended=1\n"
                                 "Always on Top=0\n[Audible]\nWarning Beep=0\n"
                                 "[Memory]\nContents=abc\n"));
    // Starts as true so that the check fails if the box never comes up or the window is not found
    // while it does.
    bool windowShownDuringBox = true;
    // This runs inside Start, while the window is still being created, so the window is looked up
    // by name among the top-level widgets.
    m_box.OnShow([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Calcul"))
                windowShownDuringBox = window->isVisible();
        }
    });
    Start();
    // Stops the test here if there is no box, as the next lines index the first one.
    ASSERT_EQ(m_box.Boxes().size(), 1u);
    EXPECT_EQ(m_box.Boxes()[0].Caption, QStringLiteral("Tabulo Calculator"));
    EXPECT_EQ(m_box.Boxes()[0].Text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_FALSE(windowShownDuringBox);
    const CalculatorState& state = Engine().State();
    EXPECT_EQ(state.MemoryValue, 0);
    EXPECT_EQ(Indicator(), QString());
    EXPECT_EQ(Window().pos(), QPoint(10, 20));
    EXPECT_FALSE(Window().Options().ShowHint);
    EXPECT_TRUE(state.ExtendedView);
    EXPECT_FALSE(Window().StaysOnTop());
    EXPECT_FALSE(state.AudibleWarning);
    EXPECT_EQ(Display(), QStringLiteral("0"));
}

struct LoadCase {
    const char* Name;
    const char* File;  // nullptr: no settings file
    QPoint Position;
    bool Extended;
    bool OnTop;
    bool Hints;
    bool Beeps;
    long double Memory;
    const char* Box;  // nullptr: no box
};

// A missing or unreadable integer falls back to its default, as Top=abc gives 400 and Extended=yes
// gives false. Both 0x and $ mark hexadecimal: 0x64 is 100 and $20 is 32. Any non-zero number is
// true for a switch, so 7 keeps the window on top. An empty memory text is not the same as a
// missing one: it brings the box and leaves the memory at 0.
const LoadCase LoadCases[] = {
    {"NoFile", nullptr, {500, 400}, false, true, true, true, 0, nullptr},
    {"ExtendedOne", "[Form]\nExtended=1\n", {500, 400}, true, true, true, true, 0, nullptr},
    {"ExtendedYesIsNoInteger", "[Form]\nExtended=yes\n", {500, 400}, false, true, true, true, 0, nullptr},
    {"AlwaysOnTopZero", "[Form]\nAlways on Top=0\n", {500, 400}, false, false, true, true, 0, nullptr},
    {"AlwaysOnTopSevenIsTrue", "[Form]\nAlways on Top=7\n", {500, 400}, false, true, true, true, 0, nullptr},
    {"HexadecimalLeft", "[Form]\nLeft=0x64\nTop=$20\n", {100, 32}, false, true, true, true, 0, nullptr},
    {"NegativeLeftIsTakenAsItIs", "[Form]\nLeft=-20\nTop=abc\n", {-20, 400}, false, true, true, true, 0, nullptr},
    {"HintsAndBeepsOff", "[Form]\nShow Hint=0\n[Audible]\nWarning Beep=0\n", {500, 400}, false, true, false, false, 0, nullptr},
    {"MemoryInExponentForm", "[Memory]\nContents=1.5E3\n", {500, 400}, false, true, true, true, 1500, nullptr},
    {"EmptyMemoryText", "[Memory]\nContents=\n", {500, 400}, false, true, true, true, 0, "'' is not a valid floating point value."},
};

// ProgramFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LoadTest : public ProgramFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, SettingsTakeTheirStoredValues)
{
    const LoadCase& row = GetParam();
    // Without a File nothing is written, and the program starts on its defaults.
    if (row.File)
        WriteSettings(QLatin1String(row.File));
    Start();
    const CalculatorState& state = Engine().State();
    EXPECT_EQ(Window().pos(), row.Position);
    EXPECT_EQ(state.ExtendedView, row.Extended);
    EXPECT_EQ(Window().height(), row.Extended ? TCalcul::ExtendedHeight : TCalcul::CompactHeight);
    // The button names what it would do next, so an extended window offers to shrink. The
    // ampersand marks the shortcut letter.
    EXPECT_EQ(Key("ShowTrigButton")->Caption(),
              row.Extended ? QStringLiteral("Shri&nk") : QStringLiteral("Exte&nd"));
    EXPECT_EQ(Window().StaysOnTop(), row.OnTop);
    EXPECT_EQ(Window().Options().ShowHint, row.Hints);
    EXPECT_EQ(state.AudibleWarning, row.Beeps);
    EXPECT_EQ(state.MemoryValue, row.Memory);
    // The indicator follows the value: a memory of 0 shows nothing, whether it was stored, missing
    // or faulty.
    EXPECT_EQ(Indicator(), row.Memory != 0 ? QStringLiteral("M") : QString());
    // Every check mark equals the state it shows.
    EXPECT_EQ(Entry(Window(), "Topset")->isChecked(), row.OnTop);
    EXPECT_EQ(Entry(Window(), "Beeper")->isChecked(), row.Beeps);
    EXPECT_EQ(Entry(Window(), "ShowMenuHint1")->isChecked(), row.Hints);
    if (row.Box) {
        EXPECT_EQ(m_box.Texts(), std::vector<QString>{QLatin1String(row.Box)});
    } else {
        EXPECT_TRUE(m_box.Boxes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LoadTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The scheme of each paint of the main window, in order.
struct PaintedSchemes : QObject {
    std::vector<ColourScheme> Schemes;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter sees the events of every object, so the name
        // has to be checked before the cast to TCalcul.
        if (event->type() == QEvent::Paint && watched->objectName() == "Calcul")
            Schemes.push_back(static_cast<TCalcul*>(watched)->Scheme());
        return false;
    }
};

TEST_F(StartupTest, TheFirstFrameIsInTheLastRunsSchemeUntilTheDesktopAnswers)
{
    ASSERT_TRUE(SaveSchemeName(QStringLiteral("dark")));
    // Without this check, the file's absence at the end could also mean that it was never written.
    ASSERT_TRUE(QFile::exists(SchemeStatePath()));
    PaintedSchemes painted;
    // It must be in place before Start, or the first paint would be missed.
    qApp->installEventFilter(&painted);
    Start();
    // No portal here, and the light palette of Qt's own: the classic scheme,
    // which keeps no file.
    QTRY_COMPARE(Window().Scheme(), ColourScheme::Classic);
    qApp->removeEventFilter(&painted);
    ASSERT_FALSE(painted.Schemes.empty());
    // Only the first paint is fixed; how many follow before the switch to the classic scheme is
    // left open.
    EXPECT_EQ(painted.Schemes.front(), ColourScheme::Dark);
    EXPECT_FALSE(QFile::exists(SchemeStatePath()));
    EXPECT_EQ(LoadSchemeName(), QString());
    // The desktop's choice is no setting of the user's.
    Window().close();
    EXPECT_FALSE(SettingsText().contains(QStringLiteral("dark"), Qt::CaseInsensitive));
}

TEST_F(StartupTest, FirstCloseWritesTheSevenEntriesInOrder)
{
    Start();
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(m_box.Boxes().empty());
    const QString text = SettingsText();
    // Each line must be found after the one before it. Starting from -1 lets the first be at
    // position 0, and a missing line, for which indexOf gives -1, fails as well.
    int last = -1;
    for (const char* line : {"[Form]", "Left=500", "Top=400", "Show Hint=1", "Extended=0",
                             "Always on Top=1", "[Audible]", "Warning Beep=1", "[Memory]",
                             "Contents=0"}) {
        const int at = text.indexOf(QLatin1String(line));
        EXPECT_GT(at, last) << line << " in\n" << text.toStdString();
        last = at;
    }
}

TEST_F(StartupTest, CloseSavesWhatTheUserChanged)
{
    // The comment and the foreign section must outlive the save, while the 7 comes back as 1: the
    // switch is written as its truth value.
    WriteSettings(QStringLiteral("; kept\n[Form]\nAlways on Top=7\n[Other]\nKey=Value\n"));
    Start();
    Window().move(123, 45);
    // The n is the shortcut of the Exte&nd button, which is why Extended=1 is expected below; 12.5
    // then goes into the empty memory with F8.
    Type("n12.5");
    Stroke(Qt::Key_F8);
    // Both switches start on, as the file does not mention them, so one click turns each off.
    Window().CalcMenu()->ShowMenuHint1Click();
    Window().CalcMenu()->BeeperClick();
    Window().close();
    const QString text = SettingsText();
    for (const char* line : {"; kept", "Key=Value", "Left=123", "Top=45", "Show Hint=0",
                             "Extended=1", "Always on Top=1", "Warning Beep=0", "Contents=12.5"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << " in\n" << text.toStdString();
}

TEST_F(StartupTest, WhereWindowsCannotBePlacedThePlaceAndOnTopAreWrittenBackAsRead)
{
    // Off every screen, which a platform that places windows would mend.
    WriteSettings(QStringLiteral("[Form]\nLeft=-3000\nTop=99999\nAlways on Top=0\n"));
    // Built by hand in place of Start, since the last argument, false, is what tells the window
    // that it cannot be placed. FormCreate therefore has to be called here, before the window is
    // shown.
    TheProgram().Calcul =
        std::make_unique<TCalcul>(TheProgram().Engine, SecondaryWindows{}, false);
    TCalcul& window = Window();
    window.FormCreate();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAction* topset = Entry(window, "Topset");
    // The entry stays in the menu but is disabled, and a disabled action ignores trigger, so its
    // check mark cannot move.
    EXPECT_EQ(window.CalcMenu()->actions().size(), 5);
    EXPECT_FALSE(topset->isEnabled());
    EXPECT_FALSE(topset->isChecked());
    topset->trigger();
    EXPECT_FALSE(topset->isChecked());
    // What such a platform reports as the window's place is made up.
    window.move(-3, -30);
    window.close();
    const QString text = SettingsText();
    // The move to -3, -30 must leave no trace: the stored numbers come back unchanged.
    for (const char* line : {"Left=-3000", "Top=99999", "Always on Top=0"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << " in\n" << text.toStdString();
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramWhileInstructionsAreOpen)
{
    Start();
    Window().CalcMenu()->Instructions1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TheProgram().Instructions.get()));
    // Queued so that the close happens inside exec; a close made before the loop runs could not
    // show that it ends the loop.
    QTimer::singleShot(0, &Window(), [this] { Window().close(); });
    // Only a guard against a loop that never ends: it fails the test.
    QTimer stuck;
    stuck.setSingleShot(true);
    // The exit code 2 makes exec return something other than the 0 expected below.
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    stuck.start(20000);
    CloseCounter closes;
    // Watches the main window alone, so the close of the instructions window is not counted.
    Window().installEventFilter(&closes);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(TheProgram().Instructions->isVisible());
    // The settings are written once, by the main window's own close.
    EXPECT_EQ(closes.Count, 1);
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("Contents=0")));
}

}  // namespace
}  // namespace tabulo
