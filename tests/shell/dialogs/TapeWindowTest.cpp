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
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <csignal>

#include "CalculFixture.h"
#include "dialogs/TapeKeeper.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

using TapeTest = CalculFixture;

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

TapeWindow* ShownTape(Program& program)
{
    TapeWindow* tape = program.TapeFiles->Window();
    return tape && tape->isVisible() ? tape : nullptr;
}

QString TapeText(Program& program)
{
    TapeWindow* tape = program.TapeFiles->Window();
    return tape ? tape->Text()->toPlainText() : QString("(no tape window)");
}

QByteArray StateFile(const QString& folder, const char* name)
{
    QFile file(folder + "/tabulocalc/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST_F(TapeTest, CtrlTShowsTheTapeWithoutTheFocusAndHidesItAgain)
{
    Type("12+7=");
    EXPECT_EQ(TheProgram().TapeFiles->Window(), nullptr) << "built when first shown";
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
    EXPECT_EQ(TapeText(TheProgram()), "12 +\n7 =\n= 19\n23 ÷\n2 =\n= 11.5");
    EXPECT_EQ(tape->Text()->document()->blockCount(), 6);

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
    EXPECT_EQ(text->textInterface()->textAtOffset(5, QAccessible::LineBoundary, &start, &end),
              "7 =");

    Stroke(Qt::Key_T, Ctrl, "\x14");
    EXPECT_FALSE(tape->isVisible());
    Stroke(Qt::Key_T, Ctrl, "\x14");
    EXPECT_TRUE(tape->isVisible()) << "shown again, the same window";
    EXPECT_EQ(TheProgram().TapeFiles->Window(), tape);
}

TEST_F(TapeTest, CtrlTInTheTapeHidesItAndTheCalculationGoesOn)
{
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    Type("5+");
    tape->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tape));
    QTest::keyClick(tape->Text(), Qt::Key_T, Ctrl);
    EXPECT_FALSE(tape->isVisible());
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(TapeText(TheProgram()), "5 +") << "the activation cleared";
}

TEST_F(TapeTest, TheNewestLineStaysInSightUnlessScrolledUp)
{
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    QScrollBar* bar = tape->Text()->verticalScrollBar();
    for (int i = 0; i < 60; ++i)
        Type("1+");
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(0);
    Type("2+");
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << "the reader's place is kept";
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
    EXPECT_EQ(QApplication::clipboard()->text(), "3 ×\n4 =\n= 12");
    EXPECT_EQ(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    tape->ClearTapeClick();
    EXPECT_EQ(TapeText(TheProgram()), "");
    Type("1+");
    EXPECT_EQ(TapeText(TheProgram()), "1 +");
    Window().close();
    EXPECT_EQ(StateFile(StateFolder(), "tape.txt"), "1 +\n");
}

TEST_F(TapeTest, TheTapeAndItsWindowComeBackAtTheNextStart)
{
    Type("7+8=");
    Stroke(Qt::Key_T, Ctrl, "\x14");
    TapeWindow* tape = ShownTape(TheProgram());
    ASSERT_NE(tape, nullptr);
    tape->SetPlace(QRect(300, 200, 250, 320));
    Window().close();
    EXPECT_EQ(StateFile(StateFolder(), "tape.txt"), "7 +\n8 =\n= 15\n");
    EXPECT_EQ(StateFile(StateFolder(), "tape-window.ini"),
              "[Tape]\nLeft=300\nTop=200\nWidth=250\nHeight=320\nShown=1\n");

    Program next;
    StartProgram(next);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownTape(next) != nullptr; }, 5000));
    ASSERT_NE(ShownTape(next), nullptr);
    EXPECT_EQ(ShownTape(next)->Place(), QRect(300, 200, 250, 320));
    EXPECT_EQ(TapeText(next), "7 +\n8 =\n= 15\n------------");
    next.TapeFiles->Switch(*next.Calcul);
    next.Calcul->close();
    EXPECT_TRUE(StateFile(StateFolder(), "tape-window.ini").contains("Shown=0"));
}

TEST_F(TapeTest, NeitherFileIsTouchedByAStartWithoutTheTape)
{
    Window().close();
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
    EXPECT_EQ(m_box.Texts(), std::vector<QString>{expected});
    EXPECT_FALSE(SettingsText().isEmpty()) << "the settings were written first";
}

TEST_F(TapeTest, ATapeThatCannotBeWrittenKeepsNothingFromTheWindowsState)
{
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
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
    EXPECT_TRUE(m_box.Texts().empty()) << "no one is there to answer a box";
}

TEST_F(TapeTest, TheEndOfTheSessionWritesTheTapeWithoutABox)
{
    Type("4+");
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
    EXPECT_EQ(StateFile(StateFolder(), "tape.txt"), "4 +\n");
    EXPECT_TRUE(m_box.Texts().empty());
}

TEST(TapeWindow, OpensBesideTheMainWindowWhereTheScreenHoldsIt)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize frame(230, 330);
    const struct {
        const char* name;
        QRect mainFrame;
        QPoint expected;
    } rows[] = {
        {"right of it", {500, 400, 150, 170}, {658, 400}},
        {"left of it at the right edge", {860, 100, 150, 170}, {622, 100}},
        {"below it, no room at either side", {0, 0, 1000, 170}, {0, 178}},
        {"above it at the bottom", {0, 600, 1000, 160}, {0, 262}},
        {"pushed onto the screen when nothing fits", {0, 0, 1024, 768}, {794, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TapeWindow::PlaceBeside(row.mainFrame, frame, screen), row.expected);
    }
}

}  // namespace
}  // namespace tabulo
