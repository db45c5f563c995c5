// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

#include <cstdint>

namespace tabulo {
namespace {

// Code points of the bytes 0x80 to 0x9F, where code page 1252 differs from
// Latin-1; its five unused bytes keep their control code points.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Maps one byte to its Unicode code point: 0x80 becomes 0x20AC through the table, while 0xF7 stays
// 0xF7.
char32_t CodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return HighControls[byte - 0x80];
    return byte;
}

// Three bytes are enough, because no code point of the code page exceeds 0xFFFF. 0x20AC is written
// as E2 82 AC.
void AppendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

char ToCp1252(char32_t point)
{
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<char>(point);
    // The search also finds the five control code points the table keeps, so 0x81 returns to byte
    // 0x81.
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == point)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 2);
    // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative and
    // miss its code point.
    for (char ch : text)
        AppendUtf8(out, CodePoint(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToCp1252(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            point = lead & 0x07;
        }
        // Length is still 0 for a stray continuation byte and for leads that no valid sequence
        // uses, such as 0xC0 or 0xF5. The size test keeps the loop below from reading past the
        // end.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 B7 starts with 3 and ends as 0xF7.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points beyond Unicode are not UTF-8.
        static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Smallest is indexed by sequence length, so E0 80 80, which decodes to 0, fails against
        // 0x800.
        valid = valid && point >= Smallest[length] && point <= 0x10FFFF &&
                !(point >= 0xD800 && point <= 0xDFFF);
        if (!valid) {
            out += '?';
            // Only one byte is skipped, so decoding resumes at the very next one; a text cut off
            // after E2 82 gives two question marks.
            ++i;
            continue;
        }
        // A valid character outside the code page becomes a single "?", whatever its length in
        // bytes.
        out += ToCp1252(point);
        i += length;
    }
    return out;
}

}  // namespace tabulo
