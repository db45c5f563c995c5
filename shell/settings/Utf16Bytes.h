// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabulo {

// UTF-16 bytes (without their byte order mark) as UTF-8, and back. Every
// unit sequence survives the round trip exactly: an unpaired surrogate
// becomes a three-byte sequence of its own, which strict UTF-8 readers take
// for an invalid character. An odd last byte is dropped.
std::string Utf16ToUtf8(const char* bytes, std::size_t size, bool bigEndian);
std::string Utf8ToUtf16(const std::string& text, bool bigEndian);

}  // namespace tabulo
