// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/KeyRoutes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace tabulo {
namespace {

using A = Action;
using C = KeyCommand;
using Steps = std::vector<KeyStep>;

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;
// What Qt's X11 platform reports for AltGr (ISO Level 3 shift) held.
constexpr Qt::KeyboardModifiers AltGr = Qt::GroupSwitchModifier;

KeyStep Does(Action action)
{
    return {C::Perform, action};
}

struct RouteRow {
    const char* Name;
    int Key;
    const char* Text;
    Qt::KeyboardModifiers Modifiers;
    quint32 ScanCode;
    std::optional<Action> Focused;  // what the focused push key does
    Steps Expected;
    bool DecimalComma = false;      // the locale's decimal separator is a comma
};

// X11 key codes of the key places used below.
constexpr quint32 PlaceOfQ = 24;
constexpr quint32 PlaceOfE = 26;
constexpr quint32 PlaceOfI = 31;
constexpr quint32 PlaceOfC = 54;
constexpr quint32 PlaceOfV = 55;
constexpr quint32 PlaceOfN = 57;
constexpr quint32 PlaceOfM = 58;
constexpr quint32 PlaceOfR = 27;
constexpr quint32 PlaceOfS = 39;
constexpr quint32 PlaceOfP = 33;
constexpr quint32 PlaceOf2 = 11;
constexpr quint32 PlaceOf7 = 16;
constexpr quint32 PlaceOfInsert = 118;

template <std::size_t Count>
void ExpectRoutes(const RouteRow (&rows)[Count])
{
    for (const RouteRow& row : rows) {
        SCOPED_TRACE(row.Name);
        KeyInput input;
        input.Key = row.Key;
        input.Text = QString::fromUtf8(row.Text);
        input.Modifiers = row.Modifiers;
        input.NativeScanCode = row.ScanCode;
        input.FocusedPushKey = row.Focused;
        input.DecimalComma = row.DecimalComma;
        EXPECT_EQ(RouteKey(input), row.Expected);
    }
}

TEST(KeyRoutes, KeyPressesInTheDocumentedOrder)
{
    const RouteRow rows[] = {
        // Dialog keys take the key alone.
        {"EnterIsEquals", Qt::Key_Return, "\r", None, 36, std::nullopt, {Does(A::Equals)}},
        {"KeypadEnter", Qt::Key_Enter, "\r", Keypad, 104, std::nullopt, {Does(A::Equals)}},
        {"EnterPressesTheFocusedPushKey", Qt::Key_Return, "\r", None, 36, A::ClearEntry,
         {Does(A::ClearEntry)}},
        {"ShiftEnterIsNoDialogKey", Qt::Key_Return, "\r", Shift, 36, std::nullopt, {}},
        {"EscapeIsClear", Qt::Key_Escape, "\x1b", None, 9, A::SwitchLayout, {Does(A::Clear)}},
        {"TabGoesToTheTabStop", Qt::Key_Tab, "\t", None, 23, std::nullopt, {{C::FocusTabStop}}},
        {"ShiftTabToo", Qt::Key_Backtab, "", Shift, 23, std::nullopt, {{C::FocusTabStop}}},
        {"CtrlTabIsNone", Qt::Key_Tab, "\t", Ctrl, 23, std::nullopt, {}},
        {"LeftGoesBack", Qt::Key_Left, "", None, 113, std::nullopt, {{C::FocusPrevious}}},
        {"UpGoesBack", Qt::Key_Up, "", Ctrl, 111, std::nullopt, {{C::FocusPrevious}}},
        {"RightGoesOn", Qt::Key_Right, "", Shift, 114, std::nullopt, {{C::FocusNext}}},
        {"AltDownIsNone", Qt::Key_Down, "", Alt, 116, std::nullopt, {}},
        // Key down: the key code, whatever the modifiers.
        {"QIsSquareRoot", Qt::Key_Q, "q", None, PlaceOfQ, std::nullopt, {Does(A::SquareRoot)}},
        {"CtrlQToo", Qt::Key_Q, "\x11", Ctrl, PlaceOfQ, std::nullopt, {Does(A::SquareRoot)}},
        {"CyrillicQByPlace", 0x419, "\u0439", None, PlaceOfQ, std::nullopt,
         {Does(A::SquareRoot)}},
        {"F6RecallsMemory", Qt::Key_F6, "", None, 72, std::nullopt, {Does(A::MemoryRecall)}},
        {"PIsPi", Qt::Key_P, "P", Shift, 33, std::nullopt, {Does(A::Pi)}},
        // Accelerators come before the typed character.
        {"CIsClearEntry", Qt::Key_C, "c", None, PlaceOfC, std::nullopt, {Does(A::ClearEntry)}},
        {"AltNSwitchesLayout", Qt::Key_N, "n", Alt, 57, std::nullopt, {Does(A::SwitchLayout)}},
        {"PercentIsAnAccelerator", Qt::Key_Percent, "%", Shift, 14, std::nullopt,
         {Does(A::Percent)}},
        {"CyrillicCIsClearEntry", 0x421, "\u0441", None, PlaceOfC, std::nullopt,
         {Does(A::ClearEntry)}},
        {"CyrillicShiftCToo", 0x421, "\u0421", Shift, PlaceOfC, std::nullopt,
         {Does(A::ClearEntry)}},
        {"CyrillicNSwitchesLayout", 0x422, "\u0442", None, PlaceOfN, std::nullopt,
         {Does(A::SwitchLayout)}},
        {"CyrillicRRounds", 0x41a, "\u043a", None, PlaceOfR, std::nullopt, {Does(A::Round)}},
        {"LatinLetterBeyondLatin1IsNothing", 0x106, "\u0107", None, PlaceOfC, std::nullopt, {}},
        // Copy and paste, after the dialog keys, with exactly their modifiers.
        {"CtrlCCopies", Qt::Key_C, "\x03", Ctrl, PlaceOfC, std::nullopt, {Does(A::Copy)}},
        {"CyrillicCtrlCCopies", 0x421, "\x03", Ctrl, PlaceOfC, std::nullopt, {Does(A::Copy)}},
        {"CtrlInsertCopies", Qt::Key_Insert, "", Ctrl, PlaceOfInsert, std::nullopt,
         {Does(A::Copy)}},
        {"CtrlVPastes", Qt::Key_V, "\x16", Ctrl, 55, std::nullopt, {Does(A::Paste)}},
        {"ShiftInsertPastes", Qt::Key_Insert, "", Shift, PlaceOfInsert, std::nullopt,
         {Does(A::Paste)}},
        {"KeypadShiftInsertPastes", Qt::Key_Insert, "", Shift | Keypad, 90, std::nullopt,
         {Does(A::Paste)}},
        {"CtrlShiftCIsNothing", Qt::Key_C, "\x03", Ctrl | Shift, PlaceOfC, std::nullopt, {}},
        {"InsertAloneIsNothing", Qt::Key_Insert, "", None, PlaceOfInsert, std::nullopt, {}},
        {"CtrlTSwitchesTheTape", Qt::Key_T, "\x14", Ctrl, 28, std::nullopt,
         {Does(A::SwitchTape)}},
        {"CyrillicCtrlTToo", 0x415, "\x14", Ctrl, 28, std::nullopt, {Does(A::SwitchTape)}},
        {"TAloneIsNothing", Qt::Key_T, "t", None, 28, std::nullopt, {}},
        {"CtrlShiftTIsNothing", Qt::Key_T, "\x14", Ctrl | Shift, 28, std::nullopt, {}},
        {"CtrlQStillSquareRoot", Qt::Key_Q, "\x11", Ctrl, PlaceOfQ, std::nullopt,
         {Does(A::SquareRoot)}},
        // The zoom keys, after copy and paste, with Control and any Shift
        // or keypad: the keys' own routes ("=", "+", "-", "0") never follow.
        {"CtrlPlusZoomsIn", Qt::Key_Plus, "+", Ctrl | Shift, 21, std::nullopt,
         {Does(A::ZoomIn)}},
        {"CtrlPlusWithoutShiftZoomsIn", Qt::Key_Plus, "+", Ctrl, 35, std::nullopt,
         {Does(A::ZoomIn)}},
        {"CtrlEqualsZoomsIn", Qt::Key_Equal, "=", Ctrl, 21, A::Equals, {Does(A::ZoomIn)}},
        {"CtrlKeypadPlusZoomsIn", Qt::Key_Plus, "+", Ctrl | Keypad, 86, std::nullopt,
         {Does(A::ZoomIn)}},
        {"CtrlMinusZoomsOut", Qt::Key_Minus, "", Ctrl, 20, std::nullopt, {Does(A::ZoomOut)}},
        {"CtrlKeypadMinusZoomsOut", Qt::Key_Minus, "-", Ctrl | Keypad, 82, std::nullopt,
         {Does(A::ZoomOut)}},
        {"CtrlZeroResetsTheZoom", Qt::Key_0, "0", Ctrl, 19, std::nullopt, {Does(A::ZoomReset)}},
        {"CtrlShiftZeroOfAFrenchKeyboardToo", Qt::Key_0, "0", Ctrl | Shift, 19, std::nullopt,
         {Does(A::ZoomReset)}},
        {"CtrlKeypadZeroToo", Qt::Key_0, "0", Ctrl | Keypad, 90, std::nullopt,
         {Does(A::ZoomReset)}},
        {"CtrlAltPlusIsNothing", Qt::Key_Plus, "+", Ctrl | Alt, 35, std::nullopt, {}},
        {"MetaCtrlMinusIsNothing", Qt::Key_Minus, "-", Ctrl | Qt::MetaModifier, 20, std::nullopt,
         {}},
        {"CtrlShiftParenthesisIsNothing", Qt::Key_ParenRight, ")", Ctrl | Shift, 19, std::nullopt,
         {}},
        {"EqualsAloneIsEquals", Qt::Key_Equal, "=", None, 21, A::Equals, {Does(A::Equals)}},
        {"MinusAloneSubtracts", Qt::Key_Minus, "-", None, 20, std::nullopt, {Does(A::Subtract)}},
        {"ZeroAloneIsADigit", Qt::Key_0, "0", None, 19, std::nullopt, {Does(A::Digit0)}},
        // Typed characters.
        {"Seven", Qt::Key_7, "7", None, 16, std::nullopt, {Does(A::Digit7)}},
        {"KeypadSeven", Qt::Key_7, "7", Keypad, 79, std::nullopt, {Does(A::Digit7)}},
        {"Plus", Qt::Key_Plus, "+", Shift, 21, std::nullopt, {Does(A::Add)}},
        {"KeypadCommaIsThePoint", Qt::Key_Comma, ",", Keypad, 91, std::nullopt,
         {Does(A::Period)}},
        {"MainCommaIsNothing", Qt::Key_Comma, ",", None, 59, std::nullopt, {}},
        {"MainCommaIsThePointInACommaLocale", Qt::Key_Comma, ",", None, 59, std::nullopt,
         {Does(A::Period)}, true},
        {"PeriodStaysThePointInACommaLocale", Qt::Key_Period, ".", None, 60, std::nullopt,
         {Does(A::Period)}, true},
        {"SemicolonIsNothingInACommaLocale", Qt::Key_Semicolon, ";", Shift, 59, std::nullopt,
         {}, true},
        {"DeadCircumflexIsPower", Qt::Key_Dead_Circumflex, "", None, 49, std::nullopt,
         {Does(A::NthPower)}},
        {"AltSevenIsNothing", Qt::Key_7, "7", Alt, 16, std::nullopt, {}},
        {"CtrlSevenIsNothing", Qt::Key_7, "7", Ctrl, 16, std::nullopt, {}},
        {"LetterWithoutRouteIsNothing", Qt::Key_X, "x", None, 53, std::nullopt, {}},
        // Space holds the focused push key down; it acts on release.
        {"SpaceOnPushKey", Qt::Key_Space, " ", None, 65, A::Equals, {{C::HoldDown}}},
        {"SpaceWithoutPushKey", Qt::Key_Space, " ", None, 65, std::nullopt, {}},
    };
    ExpectRoutes(rows);
}

// Key events as Qt delivers them on other layouts under X11. Only a letter
// of another script stands for the key at its place; what AltGr types beside
// the letters (symbols, punctuation, digits) does nothing.
TEST(KeyRoutes, OnlyLettersOfAnotherScriptTakeAKeysPlace)
{
    const RouteRow rows[] = {
        {"GermanAltGrQAt", 0x40, "@", AltGr, PlaceOfQ, std::nullopt, {}},
        {"GermanAltGrEEuro", 0x20ac, "\u20ac", AltGr, PlaceOfE, std::nullopt, {}},
        {"GermanAltGrNQuote", 0x201d, "\u201d", AltGr, PlaceOfN, std::nullopt, {}},
        {"GermanAltGrCCent", 0xa2, "\u00a2", AltGr, PlaceOfC, std::nullopt, {}},
        {"GermanAltGrIArrow", 0x2192, "\u2192", AltGr, PlaceOfI, std::nullopt, {}},
        {"GermanAltGr7Brace", 0x7b, "{", AltGr, PlaceOf7, std::nullopt, {}},
        {"GermanAltGr2Superscript", 0xb2, "\u00b2", AltGr, PlaceOf2, std::nullopt, {}},
        {"RussianAltGrEsStillClearsTheEntry", 0x421, "\u0441", AltGr, PlaceOfC, std::nullopt,
         {Does(A::ClearEntry)}},
        {"RussianSoftSignChangesTheSign", 0x42c, "\u044c", None, PlaceOfM, std::nullopt,
         {Does(A::ChangeSign)}},
        {"RussianCtrlEsCopies", 0x421, "\u0441", Ctrl, PlaceOfC, std::nullopt, {Does(A::Copy)}},
        {"RussianCtrlEmPastes", 0x41c, "\u043c", Ctrl, PlaceOfV, std::nullopt,
         {Does(A::Paste)}},
        {"RussianEmAloneIsNothing", 0x41c, "\u043c", None, PlaceOfV, std::nullopt, {}},
        {"GreekSigmaSquares", 0x3a3, "\u03c3", None, PlaceOfS, std::nullopt, {Does(A::Square)}},
        {"GreekPiIsPi", 0x3a0, "\u03c0", None, PlaceOfP, std::nullopt, {Does(A::Pi)}},
        {"GreekRhoRounds", 0x3a1, "\u03c1", None, PlaceOfR, std::nullopt, {Does(A::Round)}},
        {"GreekSemicolonOnQIsNothing", 0x3b, ";", None, PlaceOfQ, std::nullopt, {}},
        {"GreekAltGrNNumeralSign", 0x374, "\u0374", AltGr, PlaceOfN, std::nullopt, {}},
        {"GreekAltGrEEuro", 0x20ac, "\u20ac", AltGr, PlaceOfE, std::nullopt, {}},
        {"GreekAltGrCCopyright", 0xa9, "\u00a9", AltGr, PlaceOfC, std::nullopt, {}},
    };
    ExpectRoutes(rows);
}

TEST(KeyRoutes, SpaceActsOnReleaseOnly)
{
    KeyInput input;
    input.Release = true;
    input.Key = Qt::Key_Space;
    input.Text = QStringLiteral(" ");
    input.FocusedPushKey = A::ClearEntry;
    EXPECT_EQ(RouteKey(input), (Steps{{C::LetGo, A::ClearEntry}}));

    input.AutoRepeat = true;
    EXPECT_EQ(RouteKey(input), Steps{});

    input.AutoRepeat = false;
    input.Key = Qt::Key_Return;
    EXPECT_EQ(RouteKey(input), Steps{}) << "other keys do nothing on release";
}

// What a screen reader gives as each key's keyboard key, from the same tables.
TEST(KeyRoutes, KeyNamesOfTheActions)
{
    const struct {
        Action Performs;
        QStringList Names;
    } rows[] = {
        {A::Digit7, {"7"}},
        {A::Period, {"."}},
        {A::Equals, {"Enter", "="}},
        {A::Clear, {"Esc"}},
        {A::ClearEntry, {"C"}},
        {A::SwitchLayout, {"N"}},
        {A::Round, {"R"}},
        {A::Percent, {"%"}},
        {A::SquareRoot, {"Q"}},
        {A::MemoryRecall, {"F6"}},
        {A::Multiply, {"*"}},
        {A::NthPower, {"^"}},
        {A::Sine, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Row(row.Performs).Name ? Row(row.Performs).Name : "window action");
        EXPECT_EQ(KeyNames(row.Performs), row.Names);
    }
}

}  // namespace
}  // namespace tabulo
