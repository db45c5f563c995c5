// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulo {

// The farthest a stored window place or length may reach, in pixels: what
// X11 can place (16-bit coordinates). Beyond it Qt's geometry arithmetic
// overflows, so every stored place and size is brought within it before use.
constexpr int PlaceLimit = 32767;

}  // namespace tabulo
