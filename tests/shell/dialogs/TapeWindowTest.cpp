// SPDX-License-Identifier: GPL-3.0-or-later
// The Tape window in the real program: Ctrl+T, the lines the keys write,
// the context menu's entries, the close and the next start.
#include "dialogs/TapeWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QWheelEvent>

#include <csignal>
#include <functional>

#include "CalculFixture.h"
#include "TapeFolder.h"
#include "dialogs/TapeKeeper.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

using TapeTest = CalculFixture;
using testing::StateFile;

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// Null both before the window is first built and while it is hidden, so tests can wait on it. The
// window itself, hidden or not, comes from TapeFileAndWindow.
TapeWindow* ShownTape(Program& program)
{
    TapeWindow* tape = program.TapeFileAndWindow->Window();
    return tape && tape->isVisible() ? tape : nullptr;
}

// The lines shown, without the spaces that set them in columns.
QString TapeText(Program& program)
{
    // Hidden windows are read as well. Without a window a marker text comes back, which matches no
    // expected tape and shows the cause in the failure.
    TapeWindow* tape = program.TapeFileAndWindow->Window();
    if (!tape)
        return "(no tape window)";
    QStringList lines;
    for (const QString& line : tape->Text()->toPlainText().split('\n')) {
        // Lines that parse as a date in the locale's short format are left out, since the run's
        // date differs each time. Rules between runs stay.
        if (!QLocale().toDateTime(line, QLocale::ShortFormat).isValid())
            lines << line.simplified();
    }
    return lines.join('\n');
}

// The file's lines without the runs' date lines.
QByteArray UndatedTape(const QString& folder)
{
    QString text = QString::fromUtf8(StateFile(folder, "tape.txt"));
    // The match takes the date line with its newline, and \1 puts back the newline before it. So
    // "2026-12-21 14:02\n12 +\n" becomes "12 +\n", and a date further down does not join its
    // neighbours.
    text.replace(QRegularExpression("(^|\n)\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\n"), "\\1");
    return text.toUtf8();
}

// The window's line between two runs; in the file the same place holds twelve hyphens.
const QString Rule(22, QChar(0x2500));


TEST_F(TapeTest, CtrlTShowsTheTapeWithoutTheFocusAndHidesItAgain)
{
    Type("12+7=");
    EXPECT_EQ(TheProgram().TapeFileAndWindow->Window(), nullptr) << "built when first shown";
    // The text is the control character that Ctrl+T types, 0x14.
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->windowTitle(), "Tape");
    EXPECT_EQ(tape->objectName(), "Tape");
    EXPECT_EQ(tape->accessibleName(), "Tape");
    EXPECT_TRUE(tape->Text()->isReadOnly());
    // The window system is asked to leave the focus where it is (the
    // offscreen platform activates every window it shows all the same).
    EXPECT_TRUE(tape->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(Display(), "19");
    EXPECT_EQ(TapeText(TheProgram()), "12 +\n7 =\n= 19");

    // The keys go on into the calculator, and the tape follows line by line.
    Type("23+/2=");
    // The "/" typed straight after "+" replaces it, so the tape has one line "23 ÷" and no "23 +".
    // 23 / 2 gives 11.5.
    EXPECT_EQ(TapeText(TheProgram()), "12 +\n7 =\n= 19\n23 ÷\n2 =\n= 11.5");
    EXPECT_EQ(tape->Text()->document()->blockCount(), 7) << "the date, then the lines";

    // A screen reader finds a window named "Tape" with the lines as text.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(tape);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Tape");
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(tape->Text());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->textInterface(), nullptr);
    int start = 0;
    int end = 0;
    // Block 0 is the date and block 1 "12 +", so block 2 is "7 =". Three characters further is
    // still inside that line, since spaces pad it on the left.
    const int secondLine = tape->Text()->document()->findBlockByNumber(2).position() + 3;
    EXPECT_EQ(text->textInterface()
                  ->textAtOffset(secondLine, QAccessible::LineBoundary, &start, &end)
                  .simplified(),
              "7 =");

    Stroke(Qt::Key_T, Ctrl, "\x14");
    EXPECT_FALSE(tape->isVisible());
    Stroke(Qt::Key_T, Ctrl, "\x14");
    EXPECT_TRUE(tape->isVisible()) << "shown again, the same window";
    EXPECT_EQ(TheProgram().TapeFileAndWindow->Window(), tape);
}

TEST_F(TapeTest, CtrlTInTheTapeHidesItAndTheCalculationGoesOn)
{
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    Type("5+");
    tape->activateWindow();
    // Qt's shortcuts depend on the active window, so the key waits until the tape is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(tape));
    QTest::keyClick(tape->Text(), Qt::Key_T, Ctrl);
    EXPECT_FALSE(tape->isVisible());
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // The tape is hidden here, so this reads it through TapeText, which does not ask for a visible
    // window.
    EXPECT_EQ(TapeText(TheProgram()), "5 +") << "the activation cleared";
}

TEST_F(TapeTest, TheNewestLineStaysInSightUnlessScrolledUp)
{
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    QScrollBar* bar = tape->Text()->verticalScrollBar();
    // Sixty lines overflow the window.
    for (int i = 0; i < 60; ++i)
        Type("1+");
    // The events are run before the bar is read, so that pending layout and scrolling are done.
    QApplication::processEvents();
    // Without a range the next comparison would be 0 against 0 and prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(0);
    Type("2+");
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << "the reader's place is kept";
    // Going back to the end by hand makes the tape follow new lines again.
    bar->setValue(bar->maximum());
    Type("3+");
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(TapeTest, CopySelectAllAndClearTape)
{
    Type("3*4=");
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    tape->SelectAllClick();
    tape->CopyClick();
    // The lines as shown, in their columns.
    EXPECT_EQ(QApplication::clipboard()->text(), tape->Text()->toPlainText());
    EXPECT_EQ(QApplication::clipboard()->text().split('\n').size(), 4) << "the date and 3 lines";
    // Plain text alone: a QPlainTextEdit left to itself may offer richer formats as well.
    EXPECT_EQ(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    tape->ClearTapeClick();
    // TapeText leaves out dates, so this tells only that no calculation line remains.
    EXPECT_EQ(TapeText(TheProgram()), "");
    Type("1+");
    EXPECT_EQ(TapeText(TheProgram()), "1 +");
    Window().close();
    // The lines cleared before the close must not reach the file.
    EXPECT_EQ(UndatedTape(StateFolder()), "1 +\n");
}

TEST_F(TapeTest, TheTapeAndItsWindowComeBackAtTheNextStart)
{
    Type("7+8=");
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    // The place is the frame's corner with the inner size, the same four numbers the state file
    // holds below.
    tape->SetPlace(QRect(300, 200, 250, 320));
    Window().close();
    EXPECT_EQ(UndatedTape(StateFolder()), "7 +\n8 =\n= 15\n");
    EXPECT_EQ(StateFile(StateFolder(), "tape-window.ini"),
              "[Tape]\nLeft=300\nTop=200\nWidth=250\nHeight=320\nShown=1\n");

    // A second program in the same process reads the state files the first one has just written.
    Program next;
    StartProgram(next);
    // The window may come only after the start has returned, so the event loop runs until it
    // shows, for 5 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownTape(next) != nullptr; }, 5000));
    ASSERT_NE(ShownTape(next), nullptr);
    EXPECT_EQ(ShownTape(next)->Place(), QRect(300, 200, 250, 320));
    EXPECT_EQ(TapeText(next), "7 +\n8 =\n= 15\n" + Rule);
    // Switch hides the shown window, so the close that follows stores Shown=0. The first program
    // closed with its tape shown and stored Shown=1.
    next.TapeFileAndWindow->Switch(*next.Calcul);
    next.Calcul->close();
    EXPECT_TRUE(StateFile(StateFolder(), "tape-window.ini").contains("Shown=0"));
}

TEST_F(TapeTest, EachRunBeginsWithItsDateInTheFileAndTheLocalesFormatInTheWindow)
{
    // The file's date has no seconds, so the bounds are cut to the whole minute. A run begun at
    // 14:02:40 is stored as 14:02, which would come before an uncut bound of 14:02:40.
    const auto minute = [] {
        QDateTime now = QDateTime::currentDateTime();
        return now.addSecs(-now.time().second()).addMSecs(-now.time().msec());
    };
    const QDateTime before = minute();
    Type("1+");
    Stroke(Qt::Key_T, Ctrl, "\x14");
    ASSERT_NE(ShownTape(TheProgram()), nullptr);
    Window().close();
    const QDateTime after = minute();
    const QList<QByteArray> first = StateFile(StateFolder(), "tape.txt").split('\n');
    // The date, "1 +" and the empty piece after the last newline.
    ASSERT_EQ(first.size(), 3);
    const QDateTime date = QDateTime::fromString(first[0], "yyyy-MM-dd HH:mm");
    EXPECT_TRUE(date >= before && date <= after) << first[0].toStdString();
    EXPECT_EQ(first[1], "1 +");
    // The window object outlives the close, so its text can still be read.
    EXPECT_EQ(TheProgram().TapeFileAndWindow->Window()->Text()->document()->firstBlock().text(),
              QLocale().toString(date, QLocale::ShortFormat));

    // The next run: its own date after the first run's lines, and both
    // shown in the locale's format.
    Program next;
    StartProgram(next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownTape(next) != nullptr; }, 5000));
    // The actions go straight to the second program's calculator, as the first one is closed.
    next.Calcul->Perform(Action::Digit2);
    next.Calcul->Perform(Action::Add);
    const QStringList shown = ShownTape(next)->Text()->toPlainText().split('\n');
    // First date, "1 +", rule, second date, "2 +". Unlike the file, the shown text has no newline
    // at its end.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], QLocale().toString(date, QLocale::ShortFormat));
    EXPECT_EQ(shown[2], Rule);
    EXPECT_TRUE(QLocale().toDateTime(shown[3], QLocale::ShortFormat).isValid()) << shown[3].toStdString();
    next.Calcul->close();
    const QList<QByteArray> both = StateFile(StateFolder(), "tape.txt").split('\n');
    // The same five lines as in the window and the empty piece after the last newline.
    ASSERT_EQ(both.size(), 6);
    EXPECT_EQ(both[2], "------------");
    EXPECT_TRUE(QDateTime::fromString(both[3], "yyyy-MM-dd HH:mm").isValid());
    EXPECT_EQ(both[4], "2 +");
}

TEST_F(TapeTest, ItStaysBesideTheCalculatorThroughZoomsLayoutsAndMovesUntilMovedAway)
{
    Window().move(40, 40);
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    // The free pixels between the frames. QRect::right() is the last column inside, hence the 1: a
    // calculator ending at column 339 and a tape starting at 348 leave 348 - 339 - 1 = 8.
    const auto gap = [&] { return tape->frameGeometry().left() - Window().frameGeometry().right() - 1; };
    // The height difference at the start, whatever it is, has to stay the same through all the
    // steps.
    const int top = tape->y() - Window().y();
    ASSERT_EQ(gap(), 8);
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"zoomed in", [&] { Window().Perform(Action::ZoomIn); }},
        {"zoomed in again", [&] { Window().Perform(Action::ZoomIn); }},
        {"extended", [&] { Window().Perform(Action::SwitchLayout); }},
        {"moved", [&] { Window().move(Window().pos() + QPoint(30, 20)); }},
        {"zoomed back", [&] { Window().Perform(Action::ZoomReset); }},
    };
    // The steps build on each other: the zoom is reset with the extended layout on and the window
    // already moved.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.step();
        QApplication::processEvents();
        EXPECT_FALSE(tape->frameGeometry().intersects(Window().frameGeometry()));
        EXPECT_EQ(gap(), 8);
        EXPECT_EQ(tape->y() - Window().y(), top);
    }
    // Put away by the user: it stays there.
    const QPoint away = tape->pos() + QPoint(60, 80);
    tape->move(away);
    QApplication::processEvents();
    // A move and a zoom, both of which took the tape along in the steps above.
    Window().move(Window().pos() + QPoint(10, 10));
    Window().Perform(Action::ZoomIn);
    QApplication::processEvents();
    EXPECT_EQ(tape->pos(), away);
}

TEST_F(TapeTest, NeitherFileIsTouchedByAStartWithoutTheTape)
{
    Window().close();
    // Not even the folder is made when nothing was typed and the tape was never shown.
    EXPECT_FALSE(QDir(StateFolder() + "/tabulocalc").exists());
}

TEST_F(TapeTest, AFailedTapeWriteShowsOneBoxAndNeverKeepsTheWindowOpen)
{
    // A file where the folder should be: neither file can be written.
    QFile blocker(StateFolder() + "/tabulocalc");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Type("1+");
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    const QString expected = "Unable to write to " + StateFolder() + "/tabulocalc/tape.txt.";
    // The tape and the window's state both fail to be written, yet a single box comes, and it
    // names the tape.
    EXPECT_EQ(m_box.Texts(), std::vector<QString>{expected});
    EXPECT_FALSE(SettingsText().isEmpty()) << "the settings were written first";
}

TEST_F(TapeTest, ATapeThatCannotBeWrittenKeepsNothingFromTheWindowsState)
{
    // A folder with the tape's name makes only the tape's write fail; the window's state file
    // beside it can still be written.
    ASSERT_TRUE(QDir().mkpath(StateFolder() + "/tabulocalc/tape.txt"));
    Stroke(Qt::Key_T, Ctrl, "\x14");
    Type("1+");
    Window().close();
    EXPECT_EQ(m_box.Texts().size(), 1u);
    EXPECT_TRUE(StateFile(StateFolder(), "tape-window.ini").contains("Shown=1"));
}

TEST_F(TapeTest, AFailedTapeWriteAtTheEndOfTheSessionShowsNoBox)
{
    QFile blocker(StateFolder() + "/tabulocalc");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Type("1+");
    // SIGTERM stands for the end of the session. By default it would end the test process, so this
    // relies on the program's own handling. The window closes later, from the event loop that the
    // wait below runs.
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
    EXPECT_TRUE(m_box.Texts().empty()) << "no one is there to answer a box";
}

TEST_F(TapeTest, TheEndOfTheSessionWritesTheTapeWithoutABox)
{
    Type("4+");
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
    // Read only after the window has gone, since the close writes the file.
    EXPECT_EQ(UndatedTape(StateFolder()), "4 +\n");
    EXPECT_TRUE(m_box.Texts().empty());
}

// A row gives the stored entries and the place expected on the 800 x 800 screen. With the frame's
// 4 extra pixels, a width of 220 past the right edge opens at 800 - 220 - 4 = 576, and a height of
// 320 too far down at 800 - 320 - 4 = 476. Sizes are held between 120 x 90 and 796 x 796. A place
// partly off the screen stays as it is.
struct StoredTapePlace {
    const char* Name;
    const char* Stored;  // the place's entries of the state file
    QRect Opens;         // the frame's place and the inner size
};

// The offscreen platform's frame is 4 pixels wider and taller than the window.
const StoredTapePlace StoredTapePlaces[] = {
    {"FarAboveAndLeft", "Left=-5000\nTop=-5000\nWidth=220\nHeight=300", {0, 0, 220, 300}},
    {"JustBeyondTheRightEdge", "Left=800\nTop=100\nWidth=220\nHeight=300", {576, 100, 220, 300}},
    {"FromALargerScreen", "Left=1700\nTop=900\nWidth=250\nHeight=320", {546, 476, 250, 320}},
    {"LargerThanTheScreen", "Left=0\nTop=0\nWidth=100000\nHeight=100000", {0, 0, 796, 796}},
    {"SmallerThanAWindowCanBe", "Left=100\nTop=100\nWidth=1\nHeight=1", {100, 100, 120, 90}},
    {"PartlyOffButGrabbableStays", "Left=-100\nTop=700\nWidth=220\nHeight=300",
     {-100, 700, 220, 300}},
    {"BeyondWhatAWindowCanHave",
     "Left=2147483647\nTop=-2147483648\nWidth=2147483647\nHeight=300", {0, 0, 796, 300}},
};

// Built on ProgramFixture, where the test calls Start itself, because the state file must exist
// before the program starts.
class TapeStoredPlaceTest : public ProgramFixture,
                            public ::testing::WithParamInterface<StoredTapePlace> {};

// A place and size left on another screen or edited by hand: the window
// opens on this 800 x 800 screen at a size it holds, and the close writes
// back where it stood.
TEST_P(TapeStoredPlaceTest, OpensOnTheScreenAtASizeItHolds)
{
    const StoredTapePlace& row = GetParam();
    ASSERT_TRUE(QDir().mkpath(StateFolder() + "/tabulocalc"));
    QFile ini(StateFolder() + "/tabulocalc/tape-window.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray("[Tape]\n") + row.Stored + "\nShown=1\n");
    // Closed before the start, so the program finds the whole text and not what is still in the
    // buffer.
    ini.close();
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownTape(TheProgram()) != nullptr; }, 5000));
    EXPECT_EQ(ShownTape(TheProgram())->Place(), row.Opens);
    Window().close();
    // The corrected numbers are written, not the ones read: a stored width of 100000 comes back as
    // 796.
    EXPECT_EQ(StateFile(StateFolder(), "tape-window.ini"),
              QString("[Tape]\nLeft=%1\nTop=%2\nWidth=%3\nHeight=%4\nShown=1\n")
                  .arg(row.Opens.x())
                  .arg(row.Opens.y())
                  .arg(row.Opens.width())
                  .arg(row.Opens.height())
                  .toUtf8());
}

// GoogleTest makes test names of the rows' names, so these must be unique and have no spaces.
INSTANTIATE_TEST_SUITE_P(Files, TapeStoredPlaceTest, ::testing::ValuesIn(StoredTapePlaces),
                         [](const auto& info) { return std::string(info.param.Name); });

// Qt zooms a read-only text with Ctrl and the wheel; the tape's text keeps
// the main window's zoom, and the wheel alone still scrolls it.
TEST_F(TapeTest, CtrlWithTheWheelLeavesTheTapesSize)
{
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    for (int i = 0; i < 60; ++i)
        Type("1+");
    QApplication::processEvents();
    QScrollBar* bar = tape->Text()->verticalScrollBar();
    const QFont font = tape->Text()->font();
    // Sends one wheel event straight to the viewport, where a scroll area gets its wheel events.
    // `turn` is in eighths of a degree, so 120 is one notch of a usual wheel, and a positive turn
    // goes up.
    const auto wheel = [&](int turn, Qt::KeyboardModifiers modifiers) {
        const QPointF at(20, 20);
        QWidget* viewport = tape->Text()->viewport();
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, turn),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    // Single notches, four at once, and one back. They add up to 600, five notches up, so a zoom
    // or a scroll could not cancel itself out.
    for (const int turn : {120, 120, 480, -120})
        wheel(turn, Ctrl);
    EXPECT_EQ(tape->Text()->font(), font);
    // The bar stood at its end, so any scrolling up would have moved it.
    EXPECT_EQ(bar->value(), bar->maximum()) << "no scrolling either";
    EXPECT_EQ(Window().Options().Zoom.Percent(), 100);
    // The same notch without Ctrl goes up, as from the end a turn down could not move the bar.
    wheel(120, Qt::NoModifier);
    EXPECT_LT(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace tabulo
