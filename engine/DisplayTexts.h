// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulo {

// The error texts that more than one key shows, or tests for on the entry.
inline const char* const DivisionByZeroText = "Divn. By Zero";
inline const char* const NotPossibleText = "Not possible";
inline const char* const NegativeRootText = "Negative Root";

}  // namespace tabulo
