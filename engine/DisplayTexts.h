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

// The indicator while the memory holds a value.
inline const char* const MemoryIndicator = "M";
// The degree/radian key's caption in each mode; degrees at start.
inline const char* const DegreesCaption = "DEG/rad";
inline const char* const RadiansCaption = "deg/RAD";
// What the tape writes when the angle mode changes to each.
inline const char* const DegreeModeName = "DEG";
inline const char* const RadianModeName = "RAD";
// What the display shows before the first activation: its widest text.
inline const char* const FirstDisplayText = "-1234567890123";

}  // namespace tabulo
