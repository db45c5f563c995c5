// SPDX-License-Identifier: GPL-3.0-or-later
#include "TapeText.h"

#include "Cp1252.h"
#include "DisplayTexts.h"

namespace tabulo {
namespace {

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const char* const TapeSeparator = "------------";

std::string TapeNumber(const std::string& text)
{
    return Cp1252ToUtf8(Trimmed(text.substr(0, DisplayWidth)));
}

std::string StepLine(const std::string& number, const char* name)
{
    // Without a name, the number alone.
    return name ? TapeNumber(number) + ' ' + name : TapeNumber(number);
}

std::string ResultLine(const std::string& number)
{
    return "= " + TapeNumber(number);
}

std::string MessageLine(const std::string& text)
{
    return Cp1252ToUtf8(Trimmed(text));
}

}  // namespace tabulo
