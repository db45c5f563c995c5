// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabulo {

// How the main window looks to a screen reader, beyond Qt's own: the window
// is a frame named by its caption, each key a push button whose key binding
// names its keyboard keys (from the keyboard routes), and, before Qt 6.8, the
// announcement's hidden notification a notification. Installed once, before the main window is built.
void InstallAccessibility();

}  // namespace tabulo
