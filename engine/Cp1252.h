#pragma once

#include <string>

namespace tabulo {

// The engine's texts are single bytes of code page 1252; the only bytes above
// 0x7F it writes are the division and multiplication signs, which 1252 shares
// with Latin-1.
std::string Cp1252ToUtf8(const std::string& text);

}  // namespace tabulo
