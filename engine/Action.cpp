// SPDX-License-Identifier: GPL-3.0-or-later
#include "Action.h"

#include <cctype>
#include <iterator>

namespace tabulo {
namespace {

using A = Action;
using K = ActionKind;

// In the order of the enum, so that a row is found by its index.
constexpr ActionRow Rows[] = {
    {A::Digit0, K::Enter, '0', "0"},
    {A::Digit1, K::Enter, '1', "1"},
    {A::Digit2, K::Enter, '2', "2"},
    {A::Digit3, K::Enter, '3', "3"},
    {A::Digit4, K::Enter, '4', "4"},
    {A::Digit5, K::Enter, '5', "5"},
    {A::Digit6, K::Enter, '6', "6"},
    {A::Digit7, K::Enter, '7', "7"},
    {A::Digit8, K::Enter, '8', "8"},
    {A::Digit9, K::Enter, '9', "9"},
    {A::Period, K::Enter, '.', "."},
    {A::Add, K::Operate, '+', "+"},
    {A::Subtract, K::Operate, '-', "-"},
    {A::Multiply, K::Operate, '*', "*"},
    {A::Divide, K::Operate, '/', "/"},
    {A::Equals, K::Operate, '=', "="},
    {A::Percent, K::Operate, '%', "%"},
    {A::ChangeSign, K::Operate, 'c', "+/-"},
    {A::Reciprocal, K::Operate, 'i', "1/x"},
    {A::Square, K::Operate, 'q', "x^2"},
    {A::SquareRoot, K::Operate, 's', "sqrt"},
    {A::Exponential, K::Operate, 'e', "e^x"},
    {A::NaturalLog, K::Operate, 'l', "ln"},
    {A::Round, K::Operate, 'd', "round"},
    {A::Sine, K::Operate, 'n', "sin"},
    {A::Cosine, K::Operate, 'o', "cos"},
    {A::Tangent, K::Operate, 't', "tan"},
    {A::ArcSine, K::Operate, 'x', "asn"},
    {A::ArcCosine, K::Operate, 'y', "acs"},
    {A::ArcTangent, K::Operate, 'z', "atn"},
    {A::NthPower, K::Other, 0, "^"},
    {A::NthRoot, K::Other, 0, "root"},
    {A::Pi, K::Other, 0, "pi"},
    {A::DegRad, K::Other, 0, "deg"},
    {A::MemoryClear, K::Other, 0, "mc"},
    {A::MemoryRecall, K::Other, 0, "mr"},
    {A::MemoryMinus, K::Other, 0, "m-"},
    {A::MemoryPlus, K::Other, 0, "m+"},
    {A::Clear, K::Other, 0, "c"},
    {A::ClearEntry, K::Other, 0, "ce"},
    {A::EchoOperator, K::Other, 0, "echo"},
    {A::SwitchWarning, K::Other, 0, "warning"},
    {A::SwitchLayout, K::Window, 0, nullptr},
    {A::Copy, K::Window, 0, nullptr},
    {A::Paste, K::Window, 0, nullptr},
    {A::PasteSelection, K::Window, 0, nullptr},
    {A::ZoomIn, K::Window, 0, nullptr},
    {A::ZoomOut, K::Window, 0, nullptr},
    {A::ZoomReset, K::Window, 0, nullptr},
};

constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        if (static_cast<std::size_t>(Rows[i].Id) != i)
            return false;
    }
    return true;
}
static_assert(InEnumOrder(), "the rows follow the enum");
static_assert(std::size(Rows) == static_cast<std::size_t>(Action::ZoomReset) + 1,
              "a row for every action");

bool SameName(std::string_view name, const char* rowName)
{
    std::string_view other(rowName);
    if (name.size() != other.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != other[i])
            return false;
    }
    return true;
}

}  // namespace

const ActionRow& Row(Action action)
{
    return Rows[static_cast<std::size_t>(action)];
}

ActionRows AllActions()
{
    return {std::begin(Rows), std::end(Rows)};
}

const ActionRow* FindAction(std::string_view name)
{
    for (const ActionRow& row : Rows) {
        if (row.Name && SameName(name, row.Name))
            return &row;
    }
    return nullptr;
}

}  // namespace tabulo
