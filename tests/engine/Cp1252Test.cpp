// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

#include <string>

#include <gtest/gtest.h>

namespace tabulo {
namespace {

// CP1252 gives printable characters to most of the bytes 0x80 to 0x9F, where Latin-1 has controls,
// so 0x80 must become U+20AC, three bytes in UTF-8. The unassigned 0x81 becomes U+0081 instead of
// an error.
TEST(Cp1252, ConvertsToUtf8WhereItDiffersFromLatin1Too)
{
    const struct {
        const char* name;
        std::string cp1252;
        std::string utf8;
    } rows[] = {
        {"Ascii", "1E14.", "1E14."},
        {"DivisionSign", "\xF7", "\xC3\xB7"},
        {"MultiplicationSign", "\xD7", "\xC3\x97"},
        {"EuroSign", "\x80", "\xE2\x82\xAC"},
        {"TradeMark", "\x99", "\xE2\x84\xA2"},
        {"UnusedByteKeepsControlPoint", "\x81", "\xC2\x81"},
        {"LatinSmallYWithDiaeresis", "\xFF", "\xC3\xBF"},
        {"Empty", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Cp1252ToUtf8(row.cp1252), row.utf8);
    }
}

TEST(Cp1252, ConvertsFromUtf8WithQuestionMarksForTheRest)
{
    // A well-formed character outside the code page gives one question mark, while malformed input
    // gives one per byte: the surrogate ED A0 80 yields three. The literal "\x80" "1" is split
    // because the hex escape would otherwise take in the digit.
    const struct {
        const char* name;
        std::string utf8;
        std::string cp1252;
    } rows[] = {
        {"Ascii", "abc", "abc"},
        {"LatinOne", "\xC3\xA9", "\xE9"},
        {"EuroSign", "\xE2\x82\xAC", "\x80"},
        {"NotInCodePage", "\xE4\xB8\xAD", "?"},
        {"OutsideBasicPlane", "\xF0\x9F\x98\x80", "?"},
        {"LoneContinuationByte", "\x80" "1", "?1"},
        {"TruncatedSequence", "1\xE2\x82", "1??"},
        {"OverlongForm", "\xC0\xAF", "??"},
        {"Surrogate", "\xED\xA0\x80", "???"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8ToCp1252(row.utf8), row.cp1252);
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    for (int byte = 0; byte < 256; ++byte) {
        // The count and character constructor keeps byte 0 as a one-character string.
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(text)), text) << byte;
    }
}

}  // namespace
}  // namespace tabulo
