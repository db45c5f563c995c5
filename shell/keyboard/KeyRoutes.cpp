// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/KeyRoutes.h"

#include <QKeySequence>

#include <cstring>
#include <utility>

#include "base/EngineText.h"
#include "window/KeyTable.h"

namespace tabulo {
namespace {

using A = Action;
using C = KeyCommand;

struct DialogKey {
    int Key;
    Qt::KeyboardModifiers BlockedBy;  // held with one of these it is no dialog key
    KeyStep Step;
    bool FocusedFirst;  // the focused push key acts instead of the step's action
    const char* Name;   // what a screen reader calls the key, when it performs
};

constexpr Qt::KeyboardModifiers ShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

const DialogKey DialogKeys[] = {
    {Qt::Key_Return, ShiftCtrlAlt, {C::Perform, A::Equals}, true, "Enter"},
    {Qt::Key_Enter, ShiftCtrlAlt, {C::Perform, A::Equals}, true, nullptr},  // the keypad's
    {Qt::Key_Escape, ShiftCtrlAlt, {C::Perform, A::Clear}, false, "Esc"},
    {Qt::Key_Tab, CtrlAlt, {C::FocusTabStop}, false, nullptr},
    {Qt::Key_Backtab, CtrlAlt, {C::FocusTabStop}, false, nullptr},
    {Qt::Key_Left, Qt::AltModifier, {C::FocusPrevious}, false, nullptr},
    {Qt::Key_Up, Qt::AltModifier, {C::FocusPrevious}, false, nullptr},
    {Qt::Key_Right, Qt::AltModifier, {C::FocusNext}, false, nullptr},
    {Qt::Key_Down, Qt::AltModifier, {C::FocusNext}, false, nullptr},
};

// The window's own keys, copy, paste and the tape, with exactly these
// modifiers (the keypad's Insert too).
struct WindowKeyRow {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    Action Performs;
};

const WindowKeyRow WindowKeys[] = {
    {Qt::Key_C, Qt::ControlModifier, A::Copy},
    {Qt::Key_Insert, Qt::ControlModifier, A::Copy},
    {Qt::Key_V, Qt::ControlModifier, A::Paste},
    {Qt::Key_Insert, Qt::ShiftModifier, A::Paste},
    {Qt::Key_T, Qt::ControlModifier, A::SwitchTape},
};

// The Tape window's own keys: in the main window the key codes go to the
// calculator whatever the modifiers (Ctrl+S squares, Ctrl+P enters pi).
const WindowKeyRow TapeWindowKeys[] = {
    {Qt::Key_S, Qt::ControlModifier, A::SaveTape},
    {Qt::Key_P, Qt::ControlModifier, A::PrintTape},
};

// The zoom keys, with Control and without Alt or Meta: Shift may be needed for "+"
// and, on some layouts, for the digits; the keypad's count too.
const std::pair<int, Action> ZoomKeys[] = {
    {Qt::Key_Plus, A::ZoomIn},
    {Qt::Key_Equal, A::ZoomIn},
    {Qt::Key_Minus, A::ZoomOut},
    {Qt::Key_0, A::ZoomReset},
};

// The key-down route: on the key code alone, whatever the modifiers.
const std::pair<int, Action> KeyDownRoutes[] = {
    {Qt::Key_I, A::Reciprocal},  {Qt::Key_M, A::ChangeSign},  {Qt::Key_P, A::Pi},
    {Qt::Key_Q, A::SquareRoot},  {Qt::Key_S, A::Square},      {Qt::Key_F5, A::MemoryClear},
    {Qt::Key_F6, A::MemoryRecall}, {Qt::Key_F7, A::MemoryMinus}, {Qt::Key_F8, A::MemoryPlus},
};

// The key-press route: these typed characters act as the key of the same
// name in the action list (digits, period, + - * / = and ^).
constexpr const char* TypedKeys = "0123456789.+-*/=^";

// The letter keys that act, by their place on the keyboard, for layouts that
// give them no Latin letter (Cyrillic, Greek, ...): X11 key codes of the
// evdev driver, which Xorg and XWayland share. I, M, P, Q and S act on key
// down; C, N and R are accelerators; C and V copy and paste with Control,
// and T shows the tape.
const std::pair<quint32, char> LatinLetterPlaces[] = {
    {31, 'I'}, {58, 'M'}, {33, 'P'}, {24, 'Q'}, {39, 'S'},
    {54, 'C'}, {57, 'N'}, {27, 'R'}, {55, 'V'}, {28, 'T'},
};

// Whether a character is a letter of a script other than Latin (Cyrillic,
// Greek, ...), which stands for the Latin letter at its key's place. The
// symbols, punctuation and digits that AltGr types do not, nor do the few
// letters of no script of their own (the Greek numeral sign on AltGr+N).
bool IsLetterOfAnotherScript(char32_t code)
{
    if (!QChar::isLetter(code))
        return false;
    switch (QChar::script(code)) {
    case QChar::Script_Latin:
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Unknown:
        return false;
    default:
        return true;
    }
}

// The Latin letter at the key's place, or 0.
char LetterByPlace(const KeyInput& input)
{
    for (const auto& [scanCode, letter] : LatinLetterPlaces) {
        if (input.NativeScanCode == scanCode)
            return letter;
    }
    return 0;
}

// The key code as the key-down route counts it: Qt gives a letter of another
// script its capital as the code, which stands for the Latin letter at its
// place; every other key keeps its own code.
int VirtualKey(const KeyInput& input)
{
    const int key = input.Key;
    if (!IsLetterOfAnotherScript(static_cast<char32_t>(key)))
        return key;
    const char letter = LetterByPlace(input);
    return letter ? letter : key;
}

// The character a key yields as the calculator counts it, or 0 for none.
char TypedCharacter(const KeyInput& input)
{
    // Control with a key yields a control character or none at all.
    if (input.Modifiers & Qt::ControlModifier)
        return 0;
    // The keypad's decimal key types the period, whatever the layout makes
    // of it: a comma would be ignored.
    if ((input.Modifiers & Qt::KeypadModifier) &&
        (input.Key == Qt::Key_Period || input.Key == Qt::Key_Comma))
        return '.';
    // Where the locale writes a decimal comma, the main keyboard's comma is
    // the decimal point too; elsewhere it does nothing.
    if (input.DecimalComma && input.Text == QLatin1String(","))
        return '.';
    // Where "^" is a dead key it yields no text of its own; the calculator
    // has nothing to compose it with, so the key itself types it.
    if (input.Key == Qt::Key_Dead_Circumflex)
        return '^';
    if (input.Text.size() != 1)
        return 0;
    const char16_t code = input.Text.at(0).unicode();
    if (code < 0x20)
        return 0;
    if (code <= 0xFF)
        return static_cast<char>(code);
    // A letter of another script types the Latin letter at its place, so
    // that the accelerators work on any layout. Nothing else beyond Latin-1
    // types anything: neither the Latin letters ("\u0107" on AltGr+C) nor
    // the symbols, punctuation and digits of AltGr ("\u20ac", "\u201d").
    if (!IsLetterOfAnotherScript(code))
        return 0;
    return static_cast<char>(QChar::toLower(static_cast<char32_t>(LetterByPlace(input))));
}

// The accelerators, from the "&" of the key captions.
const std::vector<std::pair<QChar, Action>>& Accelerators()
{
    static const std::vector<std::pair<QChar, Action>> accelerators = [] {
        std::vector<std::pair<QChar, Action>> found;
        for (const KeyRow& row : KeyTable()) {
            const QChar letter = AcceleratorOf(FromCp1252(row.Caption));
            if (!letter.isNull())
                found.emplace_back(letter, row.Performs);
        }
        return found;
    }();
    return accelerators;
}

std::optional<KeyStep> Dialog(const KeyInput& input)
{
    for (const DialogKey& dialog : DialogKeys) {
        if (dialog.Key != input.Key)
            continue;
        if (input.Modifiers & dialog.BlockedBy)
            return std::nullopt;
        KeyStep step = dialog.Step;
        if (dialog.FocusedFirst && input.FocusedPushKey)
            step.Performs = *input.FocusedPushKey;
        return step;
    }
    return std::nullopt;
}

std::optional<Action> WindowKeyAction(const KeyInput& input)
{
    const Qt::KeyboardModifiers held = input.Modifiers & ~Qt::KeypadModifier;
    const int key = VirtualKey(input);
    for (const WindowKeyRow& row : WindowKeys) {
        if (row.Key == key && row.Modifiers == held)
            return row.Performs;
    }
    return std::nullopt;
}

std::optional<Action> ZoomKey(const KeyInput& input)
{
    if (!(input.Modifiers & Qt::ControlModifier) ||
        (input.Modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    for (const auto& [key, action] : ZoomKeys) {
        if (key == input.Key)
            return action;
    }
    return std::nullopt;
}

std::optional<Action> KeyDown(int key)
{
    for (const auto& [code, action] : KeyDownRoutes) {
        if (code == key)
            return action;
    }
    return std::nullopt;
}

std::optional<Action> Accelerator(char typed)
{
    const QChar letter = QChar::fromLatin1(typed).toLower();
    for (const auto& [accelerator, action] : Accelerators()) {
        if (accelerator == letter)
            return action;
    }
    return std::nullopt;
}

std::optional<Action> KeyPress(char typed)
{
    if (!std::strchr(TypedKeys, typed))
        return std::nullopt;
    return FindAction(std::string_view(&typed, 1))->Id;
}

}  // namespace

std::vector<KeyStep> RouteKey(const KeyInput& input)
{
    const bool space = input.Key == Qt::Key_Space && !input.AutoRepeat && input.FocusedPushKey;
    if (input.Release) {
        if (space)
            return {{C::LetGo, *input.FocusedPushKey}};
        return {};
    }
    if (const std::optional<KeyStep> dialog = Dialog(input))
        return {*dialog};
    if (const std::optional<Action> clipboard = WindowKeyAction(input))
        return {{C::Perform, *clipboard}};
    if (const std::optional<Action> zoom = ZoomKey(input))
        return {{C::Perform, *zoom}};

    std::vector<KeyStep> steps;
    if (const std::optional<Action> action = KeyDown(VirtualKey(input)))
        steps.push_back({C::Perform, *action});
    if (space)
        steps.push_back({C::HoldDown});
    const char typed = TypedCharacter(input);
    if (typed == 0)
        return steps;
    if (const std::optional<Action> action = Accelerator(typed)) {
        steps.push_back({C::Perform, *action});
        return steps;
    }
    // With Alt a character reaches the accelerators only.
    if (!(input.Modifiers & Qt::AltModifier)) {
        if (const std::optional<Action> action = KeyPress(typed))
            steps.push_back({C::Perform, *action});
    }
    return steps;
}

template <std::size_t N>
QKeySequence FirstKey(const WindowKeyRow (&rows)[N], Action action)
{
    for (const WindowKeyRow& row : rows) {
        if (row.Performs == action)
            return QKeySequence(row.Modifiers | row.Key);
    }
    return QKeySequence();
}

QKeySequence WindowKey(Action action)
{
    return FirstKey(WindowKeys, action);
}

QKeySequence TapeWindowKey(Action action)
{
    return FirstKey(TapeWindowKeys, action);
}

QStringList KeyNames(Action action)
{
    QStringList names;
    for (const DialogKey& dialog : DialogKeys) {
        if (dialog.Name && dialog.Step.Command == C::Perform && dialog.Step.Performs == action)
            names << QLatin1String(dialog.Name);
    }
    for (const auto& [key, performs] : KeyDownRoutes) {
        if (performs == action)
            names << QKeySequence(key).toString(QKeySequence::PortableText);
    }
    for (const auto& [letter, performs] : Accelerators()) {
        if (performs == action)
            names << QString(letter.toUpper());
    }
    for (const char* typed = TypedKeys; *typed; ++typed) {
        if (FindAction(std::string_view(typed, 1))->Id == action)
            names << QString(QLatin1Char(*typed));
    }
    return names;
}

}  // namespace tabulo
