// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste through the real QClipboard: what each display form copies,
// and which clipboard texts a paste takes.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "CalculFixture.h"
#include "window/BevelPanel.h"
#include "window/DisplayClipboard.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// Sends copy and paste to the calculator window as key strokes and mouse clicks, then compares the
// display, the clipboard text and the number of beeps. Most cases are tables whose rows share one
// window, so a row starts with Escape to clear what the last one left. The clipboard is one for
// the whole program and keeps its text from case to case until something replaces it. Beeps add up
// during a test, so a row takes the count before its paste and checks the difference. The last
// case calls the text conversion alone, without a window.
QClipboard& Clipboard()
{
    return *QGuiApplication::clipboard();
}

class ClipboardTest : public CalculFixture {
protected:
    void Copy() { Stroke(Qt::Key_C, Qt::ControlModifier); }
    void Paste() { Stroke(Qt::Key_V, Qt::ControlModifier); }
    void MiddleClickOnTheDisplay()
    {
        // The click goes to the top-level window, so the middle of the display has to be given in
        // that window's coordinates.
        BevelPanel* display = Window().ResultPanel();
        QTest::mouseClick(Window().windowHandle(), Qt::MiddleButton, Qt::NoModifier,
                          display->mapTo(&Window(), display->rect().center()));
    }
};

// One paste: Escape, the keys of Before, the paste, the keys of After, then a look at the display.
struct PasteRow {
    const char* Name;
    const char* Before;  // keys typed before the paste
    const char* Text;    // on the clipboard
    const char* After;   // keys typed after it
    // What is shown after the keys of After, so in a refused row it is the result of 7+1, not the
    // entry itself.
    const char* Display;
    // Counted from just before the paste, so it takes in the paste and the keys of After.
    int Beeps;
};

// A refused paste leaves the entry "7" as it was, for "+1=" to use.
const PasteRow PasteRows[] = {
    {"Number", "", "19", "", "19", 0},
    {"WhiteSpaceAround", "", " \t19\r\n", "", "19", 0},
    {"NegativeWithExponent", "", "-2.5E-3", "", "-0.0025", 0},
    {"ExponentForm", "", "1.25E14", "", "1.25E14", 0},
    {"TheNextOperatorUsesIt", "5+", "19", "=", "24", 0},
    {"ItReplacesATypedEntry", "5+77", "19", "=", "24", 0},
    {"BeyondTheDisplayLimitIsTooBig", "", "1E1000", "", "Too  Big      ", 1},
    {"CommaOutsideACommaLocale", "7", "1,5", "+1=", "8", 1},
    {"GroupSeparators", "7", "1,234.5", "+1=", "8", 1},
    {"Words", "7", "twelve", "+1=", "8", 1},
    {"TwoNumbers", "7", "1 2", "+1=", "8", 1},
    {"TrailingLetters", "7", "12abc", "+1=", "8", 1},
    {"Empty", "7", "", "+1=", "8", 1},
};

// A paste is taken whole or not at all: if "12abc" were read as 12, "+1=" would show 13 instead of
// 8. A paste that is taken replaces the entry and does not add digits to it: "5+77" with 19 pasted
// gives 5+19, which is 24.
TEST_F(ClipboardTest, PasteTakesOnlyWhatTheNumberReaderTakes)
{
    for (const PasteRow& row : PasteRows) {
        SCOPED_TRACE(row.Name);
        Stroke(Qt::Key_Escape);
        Type(QString::fromLatin1(row.Before));
        Clipboard().setText(QString::fromUtf8(row.Text));
        const int beeps = Beeps();
        Paste();
        Type(QString::fromLatin1(row.After));
        EXPECT_EQ(Display(), row.Display);
        EXPECT_EQ(Beeps() - beeps, row.Beeps);
    }
}

// The length is measured with the white space still on: limit - 2 spaces and "19" just fit, while
// one space more is refused, although both would trim to 19. A refused row keeps the 7.
TEST_F(ClipboardTest, ATextBeyondTheLengthLimitIsRefusedUnread)
{
    const int limit = DisplayClipboard::MaxPastedLength;
    const struct {
        const char* Name;
        QString Text;
        const char* Display;
        int Beeps;
    } rows[] = {
        {"AtTheLimit", QString(limit - 2, QLatin1Char(' ')) + QStringLiteral("19"), "19", 0},
        {"OneBeyond", QString(limit - 1, QLatin1Char(' ')) + QStringLiteral("19"), "7", 1},
        {"OneAndFourThousandZeros", QStringLiteral("1") + QString(4000, QLatin1Char('0')), "7",
         1},
        {"MillionsOfDigits", QString(5'000'000, QLatin1Char('1')), "7", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Stroke(Qt::Key_Escape);
        Type("7");
        Clipboard().setText(row.Text);
        const int beeps = Beeps();
        Paste();
        EXPECT_EQ(Display(), row.Display);
        EXPECT_EQ(Beeps() - beeps, row.Beeps);
    }
}

// Copying and pasting back must lose nothing, in the exponent form and with the zeros at the end
// of 0.000020000000 too.
TEST_F(ClipboardTest, EveryDisplayFormCopiesAndPastesBack)
{
    const struct {
        const char* Name;
        const char* Keys;
        const char* Copied;
    } rows[] = {
        {"Plain", "12+7=", "19"},
        {"Negative", "5-8=", "-3"},
        {"Fraction", "1/8=", "0.125"},
        {"Exponent", "99999999*99999999=", "9.9999998E15"},
        {"SmallNumber", "1/50000=", "0.000020000000"},
        {"TypedEntry", "0.5", "0.5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Stroke(Qt::Key_Escape);
        Type(QString::fromLatin1(row.Keys));
        // Kept before Escape clears the display, to compare the pasted number with what was really
        // shown.
        const QString shown = Display();
        Copy();
        EXPECT_EQ(Clipboard().text(), row.Copied);
        Stroke(Qt::Key_Escape);
        Paste();
        EXPECT_EQ(Display(), shown);
    }
    // No row takes its own count, so this one covers the whole table.
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(ClipboardTest, AnErrorTextCopiesNothingAndBeeps)
{
    // A known text, so that a copy that wrote anything, even an empty text, would show.
    Clipboard().setText(QStringLiteral("before"));
    Type("1/0=");
    ASSERT_EQ(Display(), "Divn. By Zero");
    // Taken after the division, so that a beep for the error itself is not counted as the copy's.
    const int beeps = Beeps();
    Copy();
    EXPECT_EQ(Clipboard().text(), "before");
    EXPECT_EQ(Beeps() - beeps, 1);
}

TEST_F(ClipboardTest, InsertKeysToo)
{
    Type("42");
    Stroke(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text(), "42");
    // Clears the 42, which can then come back only through the paste.
    Stroke(Qt::Key_Escape);
    Stroke(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Display(), "42");
}

TEST_F(ClipboardTest, RefusalsFollowTheAudibleWarning)
{
    // The action switches the warning over. It is on at the start, as the beeps in the other cases
    // show, so from here on it is off.
    Window().Perform(Action::SwitchWarning);
    Clipboard().setText(QStringLiteral("twelve"));
    Paste();
    Type("1/0=");
    const int beeps = Beeps();
    Copy();
    EXPECT_EQ(Beeps(), beeps);
    // Counted from the start of the test, this covers the refused paste and the division as well
    // as the copy.
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(ClipboardTest, MiddleClickPastesTheSelection)
{
    Type("7");
    // Not every platform has a selection apart from the clipboard; X11 does. Where there is none,
    // the click is refused like an empty paste: the 7 stays and one beep sounds.
    if (Clipboard().supportsSelection()) {
        Clipboard().setText(QStringLiteral("19"), QClipboard::Selection);
        MiddleClickOnTheDisplay();
        EXPECT_EQ(Display(), "19");
    } else {
        // Without a selection there is nothing to paste.
        MiddleClickOnTheDisplay();
        EXPECT_EQ(Display(), "7");
        EXPECT_EQ(Beeps(), 1);
    }
}

// The comma becomes a point only when it is the one comma and no point stands beside it. "1.234,5"
// and "1,234,5" could be grouped numbers, so they stay as they are, with no guess made. The
// locale's answer is passed in, so both kinds are tested on any machine.
TEST(DisplayClipboard, PastedTextTakesALoneCommaForThePointInACommaLocale)
{
    const struct {
        const char* Text;
        bool DecimalComma;
        const char* Pasted;
    } rows[] = {
        {" 1,5\n", true, "1.5"},  {"1,5", false, "1,5"},          {"-0,25E3", true, "-0.25E3"},
        {"1.5", true, "1.5"},     {"1.234,5", true, "1.234,5"},  {"1,234,5", true, "1,234,5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(DisplayClipboard::PastedText(QString::fromLatin1(row.Text), row.DecimalComma),
                  row.Pasted);
    }
}

}  // namespace
}  // namespace tabulo
