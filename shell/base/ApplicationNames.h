// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulo {

// The application title: the caption of the error boxes, and the program's
// name in task bars.
constexpr const char* ApplicationTitle = "Tabulo Calculator";

// The name of the desktop entry, the icon and the AppStream data, which the
// desktop matches with the window's class.
constexpr const char* ApplicationId = "io.github.tabulo.Calculator";

}  // namespace tabulo
