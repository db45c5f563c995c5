// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/KeyRoutes.h"

#include <cstring>
#include <utility>

#include "window/EngineText.h"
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
};

constexpr Qt::KeyboardModifiers ShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

const DialogKey DialogKeys[] = {
    {Qt::Key_Return, ShiftCtrlAlt, {C::Perform, A::Equals}, true},
    {Qt::Key_Enter, ShiftCtrlAlt, {C::Perform, A::Equals}, true},
    {Qt::Key_Escape, ShiftCtrlAlt, {C::Perform, A::Clear}, false},
    {Qt::Key_Tab, CtrlAlt, {C::FocusTabStop}, false},
    {Qt::Key_Backtab, CtrlAlt, {C::FocusTabStop}, false},
    {Qt::Key_Left, Qt::AltModifier, {C::FocusPrevious}, false},
    {Qt::Key_Up, Qt::AltModifier, {C::FocusPrevious}, false},
    {Qt::Key_Right, Qt::AltModifier, {C::FocusNext}, false},
    {Qt::Key_Down, Qt::AltModifier, {C::FocusNext}, false},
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

// The letter keys by their place on the keyboard, for layouts that give
// them no Latin letter (Cyrillic, Greek, ...): X11 key codes of the evdev
// driver, which Xorg and XWayland share.
const std::pair<quint32, int> LatinLetterPlaces[] = {
    {31, Qt::Key_I}, {58, Qt::Key_M}, {33, Qt::Key_P}, {24, Qt::Key_Q}, {39, Qt::Key_S},
};

// The key code as the key-down route counts it.
int VirtualKey(const KeyInput& input)
{
    const int key = input.Key;
    // Latin-1 letters and the keys without a character keep their own code.
    if (key < 0x100 || key >= Qt::Key_Escape)
        return key;
    for (const auto& [scanCode, latin] : LatinLetterPlaces) {
        if (input.NativeScanCode == scanCode)
            return latin;
    }
    return key;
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
    // Where "^" is a dead key it yields no text of its own; the calculator
    // has nothing to compose it with, so the key itself types it.
    if (input.Key == Qt::Key_Dead_Circumflex)
        return '^';
    if (input.Text.size() != 1)
        return 0;
    const char16_t code = input.Text.at(0).unicode();
    if (code < 0x20 || code > 0xFF)
        return 0;
    return static_cast<char>(code);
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

}  // namespace tabulo
