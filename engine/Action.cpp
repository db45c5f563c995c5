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
    {A::Digit0, K::Enter, '0', "0", nullptr},
    {A::Digit1, K::Enter, '1', "1", nullptr},
    {A::Digit2, K::Enter, '2', "2", nullptr},
    {A::Digit3, K::Enter, '3', "3", nullptr},
    {A::Digit4, K::Enter, '4', "4", nullptr},
    {A::Digit5, K::Enter, '5', "5", nullptr},
    {A::Digit6, K::Enter, '6', "6", nullptr},
    {A::Digit7, K::Enter, '7', "7", nullptr},
    {A::Digit8, K::Enter, '8', "8", nullptr},
    {A::Digit9, K::Enter, '9', "9", nullptr},
    {A::Period, K::Enter, '.', ".", nullptr},
    {A::Add, K::Operate, '+', "+", "+"},
    {A::Subtract, K::Operate, '-', "-", "-"},
    {A::Multiply, K::Operate, '*', "*", u8"\u00D7"},
    {A::Divide, K::Operate, '/', "/", u8"\u00F7"},
    {A::Equals, K::Operate, '=', "=", "="},
    {A::Percent, K::Operate, '%', "%", "%"},
    {A::ChangeSign, K::Operate, 'c', "+/-", u8"\u00B1"},
    {A::Reciprocal, K::Operate, 'i', "1/x", "1/x"},
    {A::Square, K::Operate, 'q', "x^2", u8"x\u00B2"},
    {A::SquareRoot, K::Operate, 's', "sqrt", u8"\u221A"},
    {A::Exponential, K::Operate, 'e', "e^x", u8"e\u02E3"},
    {A::NaturalLog, K::Operate, 'l', "ln", "Ln"},
    {A::Round, K::Operate, 'd', "round", "Round"},
    {A::Sine, K::Operate, 'n', "sin", "SIN"},
    {A::Cosine, K::Operate, 'o', "cos", "COS"},
    {A::Tangent, K::Operate, 't', "tan", "TAN"},
    {A::ArcSine, K::Operate, 'x', "asn", "ASN"},
    {A::ArcCosine, K::Operate, 'y', "acs", "ACS"},
    {A::ArcTangent, K::Operate, 'z', "atn", "ATN"},
    {A::NthPower, K::Other, 0, "^", u8"x\u207F"},
    {A::NthRoot, K::Other, 0, "root", u8"\u207F\u221Ax"},
    {A::Pi, K::Other, 0, "pi", nullptr},
    {A::DegRad, K::Other, 0, "deg", nullptr},
    {A::MemoryClear, K::Other, 0, "mc", "MC"},
    {A::MemoryRecall, K::Other, 0, "mr", "MR"},
    {A::MemoryMinus, K::Other, 0, "m-", "M-"},
    {A::MemoryPlus, K::Other, 0, "m+", "M+"},
    {A::Clear, K::Other, 0, "c", nullptr},
    {A::ClearEntry, K::Other, 0, "ce", "CE"},
    {A::EchoOperator, K::Other, 0, "echo", nullptr},
    {A::SwitchWarning, K::Other, 0, "warning", nullptr},
    {A::SwitchLayout, K::Window, 0, nullptr, nullptr},
    {A::Copy, K::Window, 0, nullptr, nullptr},
    {A::Paste, K::Window, 0, nullptr, "Paste"},
    {A::PasteSelection, K::Window, 0, nullptr, nullptr},
    {A::SwitchTape, K::Window, 0, nullptr, nullptr},
    {A::SaveTape, K::Window, 0, nullptr, nullptr},
    {A::PrintTape, K::Window, 0, nullptr, nullptr},
    {A::ZoomIn, K::Window, 0, nullptr, nullptr},
    {A::ZoomOut, K::Window, 0, nullptr, nullptr},
    {A::ZoomReset, K::Window, 0, nullptr, nullptr},
};

// Runs at compile time. Row indexes the table without searching, so each row's position must equal
// its enum value: Add is 11, after ten digits and the period, and must be at index 11.
constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        if (static_cast<std::size_t>(Rows[i].Id) != i)
            return false;
    }
    return true;
}
// Catches swapped rows, and a row left out in the middle, since that shifts all the later ones.
static_assert(InEnumOrder(), "the rows follow the enum");
// Catches rows missing at the end, which the order check can't see. It relies on ZoomReset being
// the last enumerator; an action added after it must take its place here.
static_assert(std::size(Rows) == static_cast<std::size_t>(Action::ZoomReset) + 1,
              "a row for every action");

// Only the searched name is lowered, so names in the table have to be written in lower case or
// they would never match. The row's name must not be null.
bool SameName(std::string_view name, const char* rowName)
{
    std::string_view other(rowName);
    if (name.size() != other.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
        // behaviour is undefined.
        if (std::tolower(static_cast<unsigned char>(name[i])) != other[i])
            return false;
    }
    return true;
}

}  // namespace

// There is no range check: the action has to be one of the enumerators. The reference stays valid
// for the whole run, as the table is static.
const ActionRow& Row(Action action)
{
    return Rows[static_cast<std::size_t>(action)];
}

// Hands out two pointers into the static table, so nothing is copied and nothing needs freeing.
ActionRows AllActions()
{
    return {std::begin(Rows), std::end(Rows)};
}

// Searches row by row, so "SQRT" finds SquareRoot.
const ActionRow* FindAction(std::string_view name)
{
    for (const ActionRow& row : Rows) {
        // Rows without a key name, such as those of the window's own actions, are passed over
        // before SameName would read a null pointer.
        if (row.Name && SameName(name, row.Name))
            return &row;
    }
    return nullptr;
}

}  // namespace tabulo
