// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace tabulo {

// A text of fixed capacity: a longer text stored into it keeps its first
// Capacity characters.
template <std::size_t Capacity>
class BoundedText {
public:
    BoundedText() = default;
    BoundedText(const std::string& text) { *this = text; }  // NOLINT: implicit on purpose

    BoundedText& operator=(const std::string& text)
    {
        m_text.assign(text, 0, Capacity);
        return *this;
    }

    const std::string& Str() const { return m_text; }
    operator const std::string&() const { return m_text; }  // NOLINT
    std::size_t Length() const { return m_text.size(); }
    bool operator==(const char* other) const { return m_text == other; }
    bool operator!=(const char* other) const { return m_text != other; }

private:
    std::string m_text;
};

}  // namespace tabulo
