// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard map through the real window: each key as the window system
// delivers it, with and without modifiers, in both cases and from the
// keypad, against the display, indicator and layout it leaves.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "CalculFixture.h"
#include "Calculator.h"
#include "window/PushKey.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// A row is run in three steps: Before is typed, the single key described by Key, Modifiers and
// Text is struck, and the remaining fields are compared. Display is compared in every row,
// Indicator and Extended only where a row asks for it.
struct KeyCase {
    const char* Name;
    const char* Before;  // typed first, on a US keyboard
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;       // what the key yields
    const char* Display;
    // An empty string is a demand of its own: the indicator must then be blank, as after Esc has
    // dropped a pending "+".
    const char* Indicator;  // nullptr: not looked at
    int Extended;           // -1: not looked at
};

const KeyCase KeyCases[] = {
    // FormKeyPress: digits, period, operators, ^ (both keyboards).
    {"Digits", "123456789", Qt::Key_0, None, "0", "1234567890", nullptr, -1},
    {"Period", "12", Qt::Key_Period, None, ".", "12.", nullptr, -1},
    {"KeypadDigit", "", Qt::Key_7, Keypad, "7", "7", nullptr, -1},
    {"KeypadDecimalTypesPeriodWhereTheLayoutGivesComma", "1", Qt::Key_Comma, Keypad, ",", "1.", nullptr, -1},
    {"KeypadDecimalTypesPeriod", "1", Qt::Key_Period, Keypad, ".", "1.", nullptr, -1},
    {"CommaDoesNothing", "1", Qt::Key_Comma, None, ",", "1", nullptr, -1},
    {"BackspaceDoesNothing", "12", Qt::Key_Backspace, None, "\b", "12", nullptr, -1},
    {"DeleteDoesNothing", "12", Qt::Key_Delete, None, "\x7f", "12", nullptr, -1},
    {"Add", "7+2", Qt::Key_Equal, None, "=", "9", "", -1},
    {"Subtract", "7-2", Qt::Key_Equal, None, "=", "5", nullptr, -1},
    {"Multiply", "7*2", Qt::Key_Equal, None, "=", "14", nullptr, -1},
    {"Divide", "7/2", Qt::Key_Equal, None, "=", "3.5", nullptr, -1},
    {"OperatorEcho", "7", Qt::Key_Plus, Shift, "+", "7", "+", -1},
    {"KeypadMultiply", "7", Qt::Key_Asterisk, Keypad, "*", "7", "x", -1},
    {"KeypadDivide", "8", Qt::Key_Slash, Keypad, "/", "8", "\xF7", -1},
    {"KeypadPlusFinishes", "7+2+", Qt::Key_Plus, Keypad, "+", "9", "+", -1},
    {"KeypadMinus", "7-2", Qt::Key_Minus, Keypad, "-", "5", "-", -1},
    {"Power", "2^10", Qt::Key_Equal, None, "=", "1024", nullptr, -1},
    {"PowerEcho", "2", Qt::Key_AsciiCircum, Shift, "^", "2", "^", -1},
    {"DeadCircumflexIsPower", "2", Qt::Key_Dead_Circumflex, None, "", "2", "^", -1},
    {"AltDigitReachesNoKeyPress", "1", Qt::Key_2, Alt, "2", "1", nullptr, -1},
    {"CtrlDigitReachesNoKeyPress", "1", Qt::Key_2, Ctrl, "2", "1", nullptr, -1},
    {"UnboundLetterDoesNothing", "5", Qt::Key_X, None, "x", "5", nullptr, -1},

    // Accelerators: % C N R, either case, and with Alt.
    {"PercentAccelerator", "150+10", Qt::Key_Percent, Shift, "%", "15", "%", -1},
    {"PercentThenEquals", "150+10%", Qt::Key_Equal, None, "=", "165", nullptr, -1},
    {"ClearEntryLower", "12+34", Qt::Key_C, None, "c", "0", nullptr, -1},
    {"ClearEntryUpper", "12+34", Qt::Key_C, Shift, "C", "0", nullptr, -1},
    {"ClearEntryAlt", "12+34", Qt::Key_C, Alt, "c", "0", nullptr, -1},
    {"ClearEntryKeepsTheOperation", "10+27c5", Qt::Key_Equal, None, "=", "15", nullptr, -1},
    {"ExtendLower", "12", Qt::Key_N, None, "n", "12", nullptr, 1},
    {"ExtendUpper", "12", Qt::Key_N, Shift, "N", "12", nullptr, 1},
    {"ExtendAlt", "12", Qt::Key_N, Alt, "n", "12", nullptr, 1},
    {"ShrinkAgain", "n", Qt::Key_N, None, "n", "0", nullptr, 0},
    {"RoundLower", "2.6", Qt::Key_R, None, "r", "3", nullptr, 0},
    {"RoundUpper", "2.4", Qt::Key_R, Shift, "R", "2", nullptr, 0},
    {"RoundAlt", "2.6", Qt::Key_R, Alt, "r", "3", nullptr, 0},
    {"CtrlLetterIsNoAccelerator", "12", Qt::Key_C, Ctrl, "\x03", "12", nullptr, -1},

    // FormKeyDown: the key code alone, whatever the modifiers.
    {"Reciprocal", "4", Qt::Key_I, None, "i", "0.25", nullptr, -1},
    {"ReciprocalShift", "4", Qt::Key_I, Shift, "I", "0.25", nullptr, -1},
    {"ReciprocalCtrl", "4", Qt::Key_I, Ctrl, "\t", "0.25", nullptr, -1},
    {"ReciprocalAlt", "4", Qt::Key_I, Alt, "i", "0.25", nullptr, -1},
    {"ChangeSign", "4", Qt::Key_M, None, "m", "-4", nullptr, -1},
    {"ChangeSignCtrl", "4", Qt::Key_M, Ctrl, "\r", "-4", nullptr, -1},
    {"PiInCompactLayout", "", Qt::Key_P, None, "p", "3.141592653589", nullptr, 0},
    {"PiShift", "", Qt::Key_P, Shift, "P", "3.141592653589", nullptr, 0},
    {"QIsSquareRoot", "81", Qt::Key_Q, None, "q", "9", nullptr, -1},
    {"SIsSquare", "9", Qt::Key_S, None, "s", "81", nullptr, -1},
    {"CtrlSSquares", "9", Qt::Key_S, Ctrl, "\x13", "81", nullptr, -1},
    {"AltSSquares", "9", Qt::Key_S, Alt, "s", "81", nullptr, -1},
    {"MemoryPlus", "5", Qt::Key_F8, None, "", "5", "M", -1},
    {"MemoryMinusThenRecall", "5", Qt::Key_F7, None, "", "5", "M", -1},
    {"MemoryRecall", "5", Qt::Key_F6, None, "", "0", "", -1},
    {"MemoryClear", "5", Qt::Key_F5, Shift, "", "5", "", -1},

    // Dialog keys.
    {"EnterIsEquals", "12+3", Qt::Key_Return, None, "\r", "15", nullptr, -1},
    {"KeypadEnterIsEquals", "12+3", Qt::Key_Enter, Keypad, "\r", "15", nullptr, -1},
    {"ShiftEnterDoesNothing", "12+3", Qt::Key_Return, Shift, "\r", "3", nullptr, -1},
    {"CtrlEnterDoesNothing", "12+3", Qt::Key_Return, Ctrl, "\r", "3", nullptr, -1},
    {"EscIsClear", "12+3", Qt::Key_Escape, None, "\x1b", "0", "", -1},
    {"ShiftEscDoesNothing", "12+3", Qt::Key_Escape, Shift, "\x1b", "3", "+", -1},
    {"AltEscDoesNothing", "12+3", Qt::Key_Escape, Alt, "\x1b", "3", "+", -1},
};

// GoogleTest builds a new fixture object for each row, so rows are written to stand alone and may
// be reordered or removed.
class KeyboardTest : public CalculFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeyReachesItsOperation)
{
    const KeyCase& row = GetParam();
    Type(QLatin1String(row.Before));
    // Before went in as plain typing; this one stroke carries the modifiers and the text of the
    // row, so a wrong result points at this key.
    Stroke(row.Key, row.Modifiers, QString::fromLatin1(row.Text));
    EXPECT_EQ(Display(), QString::fromLatin1(row.Display));
    if (row.Indicator) {
        // Latin-1 turns each byte into one character, which makes "\xF7" the division sign. Read
        // as UTF-8, that single byte would be malformed.
        EXPECT_EQ(Indicator(), QString::fromLatin1(row.Indicator));
    }
    if (row.Extended >= 0) {
        // Values 0 and 1 both reach this check, so 0 demands the compact layout rather than
        // skipping the comparison.
        EXPECT_EQ(Engine().State().ExtendedView, row.Extended == 1);
    }
    // This holds for the rows that expect no effect as well: an ignored key must not lead to a
    // message box either.
    EXPECT_TRUE(m_box.Boxes().empty());
}

// The lambda turns Name into the last part of the test's name. GoogleTest accepts only letters,
// digits and underscores there and wants each name once, so a new row needs a unique Name without
// blanks.
INSTANTIATE_TEST_SUITE_P(Map, KeyboardTest, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// On a layout without Latin letters the letter keys count by their place.
TEST_F(CalculFixture, LetterKeysWorkOnACyrillicLayout)
{
    struct PlacedKey {
        // For a letter outside Latin, Qt reports the code of the upper-case letter, here U+042C
        // for the key that is M on a US keyboard. It equals none of the Latin key codes, so the
        // operation has to be found from ScanCode.
        int Key;               // what a Russian layout makes of the key
        // X11 numbers are the evdev codes plus 8: M is 50 there and so 58 here.
        quint32 ScanCode;      // the key's place (X11 evdev key code)
        // UTF-8 for the lower-case letter, unlike the Latin-1 text in KeyCases, since Latin-1 has
        // no Cyrillic.
        const char* Text;
        const char* Before;
        const char* Display;
    };
    const PlacedKey keys[] = {
        {0x42c, 58, "\xd1\x8c", "4", "-4"},    // M: change of sign
        {0x42b, 39, "\xd1\x8b", "9", "81"},    // S: square
        {0x419, 24, "\xd0\xb9", "81", "9"},    // Q: square root
        {0x428, 31, "\xd1\x88", "4", "0.25"},  // I: reciprocal
    };
    for (const PlacedKey& key : keys) {
        SCOPED_TRACE(key.Display);
        // The four rows share one window, so the result of the row before has to be cleared first.
        Stroke(Qt::Key_Escape);
        Type(QLatin1String(key.Before));
        // The event is built by hand because this constructor takes the native scan code. The two
        // zeros after it are the native virtual key and the native modifiers, so neither can help
        // to identify the key.
        QKeyEvent press(QEvent::KeyPress, key.Key, Qt::NoModifier, key.ScanCode, 0, 0,
                        QString::fromUtf8(key.Text));
        // sendEvent returns after the event has been handled, so the display can be read at once.
        // No release follows, which means the letter has to act on the press.
        QApplication::sendEvent(Window().EqualsButton(), &press);
        EXPECT_EQ(Display(), QLatin1String(key.Display));
    }
}

// Memory keys need more than one key press to show what they reached.
TEST_F(CalculFixture, FunctionKeysReachTheMemoryKeys)
{
    Type("5");
    Stroke(Qt::Key_F8);
    // Esc clears the calculation but has to leave the memory alone. If it emptied the memory too,
    // the sums would run 0-2 instead of 5-2 and the recall below could not show 3.
    Stroke(Qt::Key_Escape);
    Type("2");
    Stroke(Qt::Key_F7);
    Stroke(Qt::Key_Escape);
    // The display is back at 0 after the Esc before it, so the 3 can come only from the memory.
    Stroke(Qt::Key_F6);
    EXPECT_EQ(Display(), QStringLiteral("3"));
    Stroke(Qt::Key_F5);
    EXPECT_EQ(Indicator(), QString());
    // The stored value is checked besides the indicator, so a memory that merely looks empty does
    // not pass.
    EXPECT_EQ(Engine().State().MemoryValue, 0);
}

// Press and release are sent apart here, so the state between them can be checked. The focus is on
// equals from the start, as the StartsOnEquals row shows.
TEST_F(CalculFixture, SpaceReleasePressesTheFocusedPushKey)
{
    Type("12+3");
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Held down, the key is drawn pressed and has not acted yet.
    EXPECT_TRUE(Window().EqualsButton()->isDown());
    EXPECT_EQ(Display(), QStringLiteral("3"));
    Release(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_FALSE(Window().EqualsButton()->isDown());
    EXPECT_EQ(Display(), QStringLiteral("15"));
}

// Focus is the object name of the control expected after all of Keys have been struck in order.
struct FocusCase {
    const char* Name;
    std::vector<int> Keys;
    const char* Focus;
};

// The rows describe a ring of six stops: EqualsButton, ClearButton, ClearEntryButton,
// ShowTrigButton, ResultPanel, Mempanel, then equals again. Right and Down go forward, Left and Up
// go back. Tab does not step through the ring: from ClearEntryButton a step would reach
// ShowTrigButton, but the row expects equals. Likewise Backtab from Mempanel goes to equals, not
// back to ResultPanel.
const FocusCase FocusCases[] = {
    {"StartsOnEquals", {}, "EqualsButton"},
    {"RightOnce", {Qt::Key_Right}, "ClearButton"},
    {"RightTwice", {Qt::Key_Right, Qt::Key_Right}, "ClearEntryButton"},
    {"DownActsAsRight", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "ShowTrigButton"},
    {"RightWrapsToTheDisplay", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "ResultPanel"},
    {"LeftOnce", {Qt::Key_Left}, "Mempanel"},
    {"UpActsAsLeft", {Qt::Key_Up, Qt::Key_Up}, "ResultPanel"},
    {"LeftWrapsToTheLast", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, "ShowTrigButton"},
    {"FullCycle", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "EqualsButton"},
    {"TabReturnsToEquals", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Tab}, "EqualsButton"},
    {"BacktabReturnsToEquals", {Qt::Key_Left, Qt::Key_Backtab}, "EqualsButton"},
};

class FocusCycleTest : public CalculFixture, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusCycleTest, ArrowsCycleThroughTheWindowedControls)
{
    // Shift+Tab reaches Qt as Key_Backtab with Shift still held, so that key gets the modifier. An
    // empty Keys skips the loop and checks the starting focus.
    for (int key : GetParam().Keys)
        Stroke(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(FocusName(), QLatin1String(GetParam().Focus));
}

INSTANTIATE_TEST_SUITE_P(Cycle, FocusCycleTest, ::testing::ValuesIn(FocusCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CalculFixture, AltArrowMovesNoFocus)
{
    // Without Alt this stroke would move to ClearButton, as in the RightOnce row.
    Stroke(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(FocusName(), QStringLiteral("EqualsButton"));
}

struct FocusedKeyCase {
    const char* Name;
    // By the ring in FocusCases, 1 is ClearButton, 2 ClearEntryButton, 3 ShowTrigButton and 4
    // ResultPanel.
    int Rights;           // arrow presses from EqualsButton
    int Key;              // Return or Space
    const char* Display;  // after 12 + 3 and the key
};

// The expected displays tell the possible outcomes apart: 15 means equals acted, 0 that something
// was cleared, and 3 that the entry was left as it was. On the display, which is no push key,
// Enter falls through to equals while Space finds nothing to press.
const FocusedKeyCase FocusedKeyCases[] = {
    {"EnterOnClearEntryClearsTheEntry", 2, Qt::Key_Return, "0"},
    {"SpaceOnClearEntryClearsTheEntry", 2, Qt::Key_Space, "0"},
    {"EnterOnClearClears", 1, Qt::Key_Return, "0"},
    {"EnterOnTheDisplayPressesDefault", 4, Qt::Key_Return, "15"},
    {"SpaceOnTheDisplayPressesNothing", 4, Qt::Key_Space, "3"},
    {"EnterOnTheLayoutKeySwitches", 3, Qt::Key_Return, "3"},
};

class FocusedKeyTest : public CalculFixture, public ::testing::WithParamInterface<FocusedKeyCase> {};

TEST_P(FocusedKeyTest, EnterAndSpacePressTheFocusedPushKey)
{
    const FocusedKeyCase& row = GetParam();
    Type("12+3");
    // The arrows come after the typing because a newly shown number can put the focus back on
    // equals, which would undo the moves.
    for (int i = 0; i < row.Rights; ++i)
        Stroke(Qt::Key_Right);
    // The text has to fit the key as a window system would send it: a blank for Space, a carriage
    // return for Return.
    const QString text = row.Key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    Stroke(row.Key, Qt::NoModifier, text);
    EXPECT_EQ(Display(), QLatin1String(row.Display));
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusedKeyTest, ::testing::ValuesIn(FocusedKeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CalculFixture, AfterClearingEntryByFocusEnterGivesEqualsAgain)
{
    Type("12+3");
    Stroke(Qt::Key_Right);
    Stroke(Qt::Key_Right);
    Stroke(Qt::Key_Return);
    // Clearing showed "0", which put the focus back on equals.
    EXPECT_EQ(FocusName(), QStringLiteral("EqualsButton"));
    // The cleared entry leaves 12+ pending, so 5 and Enter give 17. Had the focus stayed on
    // ClearEntryButton, this Enter would have wiped the 5 and shown 0.
    Type("5");
    Stroke(Qt::Key_Return);
    EXPECT_EQ(Display(), QStringLiteral("17"));
}

TEST_F(CalculFixture, LayoutKeyByEnterLeavesFocusOnEquals)
{
    for (int i = 0; i < 3; ++i)
        Stroke(Qt::Key_Left);
    // This is an ASSERT because Enter on another control would make the checks below meaningless.
    ASSERT_EQ(FocusName(), QStringLiteral("ShowTrigButton"));
    Stroke(Qt::Key_Return);
    EXPECT_TRUE(Engine().State().ExtendedView);
    EXPECT_EQ(FocusName(), QStringLiteral("EqualsButton"));
}

// A widget that the window gains after the start (a tape, say) is watched
// too: its keys reach the calculator, and no shortcut of Qt's acts on it.
TEST_F(CalculFixture, AWidgetAddedLaterIsWatchedToo)
{
    // The window is the parent and owns the edit field, so it is freed even if the ASSERT below
    // ends the test early.
    auto* later = new QLineEdit(&Window());
    later->setGeometry(0, 0, 20, 10);
    later->show();
    later->setFocus(Qt::OtherFocusReason);
    // If the field had not taken the focus, the keys would go to equals as usual and the test
    // would pass without proving anything.
    ASSERT_EQ(QApplication::focusWidget(), later);
    Type("12+3");
    Stroke(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(Display(), QStringLiteral("15"));
    // A line edit would normally keep the typed "12+3" as its own text. Empty text shows that the
    // keys were taken before they reached it.
    EXPECT_EQ(later->text(), QString());
    // Qt sends ShortcutOverride ahead of a key press to let the focused widget claim the key.
    // Ctrl+A is select-all in a line edit, and the true result means the event was handled.
    QKeyEvent selectAll(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::sendEvent(later, &selectAll));
    // Deleting a child also takes it off its parent's list, so the window will not delete it a
    // second time.
    delete later;
}

}  // namespace
}  // namespace tabulo
