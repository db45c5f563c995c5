// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Zoom.h"

namespace tabulo {

// What the user chooses of the main window: the pop-up menu's switches, the
// layout and the zoom. The window owns the one value (TCalcul::Options), the menu
// shows and changes it, the settings load fills it and the save reads it.
// The initial values are the window's before any load.
struct WindowOptions {
    bool AlwaysOnTop = true;
    bool AudibleWarning = true;  // the calculator's warning beeps
    bool ShowHint = true;        // the window's hint; the indicator's own stays
    bool Extended = false;       // the extended layout, switched by Extend/Shrink
    tabulo::Zoom Zoom;           // the zoom keys' step
};

}  // namespace tabulo
