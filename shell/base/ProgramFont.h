// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tabulo {

// The face of all the program's windows, DejaVu Sans (a sans serif where it
// is missing), at a size in pixels: the windows were laid out in pixels.
QFont ProgramFont(int pixels, bool bold);
// Its monospace face, DejaVu Sans Mono (a monospace where it is missing),
// for text set in columns: every figure, and every character, of one width.
QFont ProgramMonospaceFont(int pixels, bool bold);

}  // namespace tabulo
