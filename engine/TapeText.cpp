// SPDX-License-Identifier: GPL-3.0-or-later
#include "TapeText.h"

#include "Action.h"
#include "Cp1252.h"
#include "DisplayTexts.h"

namespace tabulo {
namespace {

// What a result's line begins with, before its number.
constexpr char ResultMark[] = "= ";
// Less the terminating null: 2 characters.
constexpr std::size_t ResultMarkLength = sizeof ResultMark - 1;

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    // For "  12 " first is 2 and the last non-space is at 3, so 2 characters are taken.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What TapeNumber gives: the display's digits, point, sign and exponent.
bool IsTapeNumber(const std::string& text)
{
    // The digit test keeps out texts such as "-" or "E" that use only allowed characters.
    return !text.empty() && text.size() <= DisplayWidth &&
           text.find_first_of("0123456789") != std::string::npos &&
           text.find_first_not_of("0123456789.-+E") == std::string::npos;
}

// The names that Step and Note write: the action list's, and the angle
// modes'.
bool IsTapeName(const std::string& text)
{
    if (text == DegreeModeName || text == RadianModeName)
        return true;
    for (const ActionRow& row : AllActions()) {
        // Rows with a null TapeName are passed over before the comparison, which needs a string.
        if (row.TapeName && text == row.TapeName)
            return true;
    }
    return false;
}

}  // namespace

const char* const TapeSeparator = "------------";

std::string TapeNumber(const std::string& text)
{
    // Cut first, so that leading padding counts among the 14 characters, and while each character
    // is still one byte; in UTF-8 the cut could split one.
    return Cp1252ToUtf8(Trimmed(text.substr(0, DisplayWidth)));
}

std::string StepLine(const std::string& number, const char* name)
{
    // Without a name, the number alone.
    return name ? TapeNumber(number) + ' ' + name : TapeNumber(number);
}

std::string ResultLine(const std::string& number)
{
    return ResultMark + TapeNumber(number);
}

std::string MessageLine(const std::string& text)
{
    // Unlike a number, a message is not cut to the display's width.
    return Cp1252ToUtf8(Trimmed(text));
}

TapeLineParts SplitTapeLine(const std::string& line)
{
    using K = TapeLineKind;
    if (line == TapeSeparator)
        return {K::Separator, {}, {}};
    if (line.compare(0, ResultMarkLength, ResultMark) == 0 &&
        IsTapeNumber(line.substr(ResultMarkLength)))
        return {K::Result, line.substr(ResultMarkLength), {}};
    if (IsTapeName(line))
        return {K::Note, {}, line};
    const std::size_t space = line.find(' ');
    // Without a space the whole line is taken. "12 +" gives "12" here and "+" as the name; only
    // the first space splits, so a name may contain others.
    const std::string number = line.substr(0, space);
    if (IsTapeNumber(number)) {
        const std::string name = space == std::string::npos ? std::string() : line.substr(space + 1);
        // A number followed by an unknown name is no Step, so a heading that begins with digits
        // falls through to Other.
        if (name.empty() || IsTapeName(name))
            return {K::Step, number, name};
    }
    return {K::Other, {}, {}};
}

}  // namespace tabulo
