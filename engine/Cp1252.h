// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabulo {

// The engine's texts are single bytes of code page 1252. These convert at the
// edges of the program, where texts are UTF-8.
std::string Cp1252ToUtf8(const std::string& text);

// A character that code page 1252 lacks, and a byte that is not part of a
// valid UTF-8 sequence, become "?", as the system's own conversion does.
std::string Utf8ToCp1252(const std::string& text);

}  // namespace tabulo
