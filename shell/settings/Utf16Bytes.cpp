// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Utf16Bytes.h"

#include <cstdint>

namespace tabulo {
namespace {

// Converts text between UTF-16 bytes of either byte order and UTF-8 without rejecting any unit.
// One direction joins a surrogate pair into a single code point, the other splits code points from
// 0x10000 up into pairs again. A surrogate without its partner is encoded like an ordinary code
// point, which is what lets it come back unchanged.
bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

void AppendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
        return;
    }
    // The number of continuation bytes, six bits each. 0x20AC gives 2: the lead byte is 0xE0 |
    // 0x2, then 0x82 and 0xAC follow.
    const int tail = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    const unsigned lead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(lead[tail] | (point >> (6 * tail)));
    for (int k = tail - 1; k >= 0; --k)
        out += static_cast<char>(0x80 | ((point >> (6 * k)) & 0x3F));
}

// The unit must fit in 16 bits, as higher bits would be lost; callers split larger code points
// first.
void AppendUnit(std::string& out, char32_t unit, bool bigEndian)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

}  // namespace

std::string Utf16ToUtf8(const char* bytes, std::size_t size, bool bigEndian)
{
    // Plain char may be signed, and a byte from 0x80 up would then spoil the shifts.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    const std::size_t count = size / 2;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const unsigned first = data[2 * i];
        const unsigned second = data[2 * i + 1];
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    out.reserve(count + count / 2);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = unitAt(i);
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // falls to the else branch.
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) {
            // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string Utf8ToUtf16(const std::string& text, bool bigEndian)
{
    // The text is this program's own: what Utf16ToUtf8 made, with lines from
    // QString::toUtf8 spliced in, so every sequence is complete.
    std::string out;
    // ASCII grows the most, from one byte to two, so this is enough for complete sequences.
    out.reserve(text.size() * 2);
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned lead = data[i];
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F
                                                                                      : lead & 0x07;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (data[i + k] & 0x3F);
        i += length;
        // The reverse of the joining above: 0x1F600 leaves 0xF600, whose upper bits 0x3D and lower
        // ten bits 0x200 give 0xD83D 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            AppendUnit(out, 0xD800 + (point >> 10), bigEndian);
            AppendUnit(out, 0xDC00 + (point & 0x3FF), bigEndian);
        } else {
            AppendUnit(out, point, bigEndian);
        }
    }
    return out;
}

}  // namespace tabulo
