// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace tabulo {

// The display shows the first this many characters of a text.
constexpr std::size_t DisplayWidth = 14;

// The error texts that more than one key shows, or tests for on the entry.
inline const char* const DivisionByZeroText = "Divn. By Zero";
inline const char* const NotPossibleText = "Not possible";
inline const char* const NegativeRootText = "Negative Root";

}  // namespace tabulo
