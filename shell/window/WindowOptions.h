// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Zoom.h"
#include "settings/StoredSettings.h"

namespace tabulo {

// What the user chooses of the main window: the pop-up menu's switches, the
// layout and the zoom. The window owns the one value (TCalcul::Options), the menu
// shows and changes it, the settings load fills it and the save reads it.
struct WindowOptions {
    // What a settings file without entries gives: the window's before any load.
    WindowOptions() : WindowOptions(StoredSettings()) {}
    // The stored zoom as its nearest step, whether or not it fits a screen.
    explicit WindowOptions(const StoredSettings& stored)
        : AlwaysOnTop(stored.AlwaysOnTop),
          AudibleWarning(stored.WarningBeep),
          ShowHint(stored.ShowHint),
          Extended(stored.Extended),
          Zoom(tabulo::Zoom::NearestStep(stored.ZoomPercent))
    {
    }

    bool AlwaysOnTop;
    bool AudibleWarning;  // the calculator's warning beeps
    bool ShowHint;        // the window's hint; the indicator's own stays
    bool Extended;        // the extended layout, switched by Extend/Shrink
    tabulo::Zoom Zoom;    // the zoom keys' step
};

}  // namespace tabulo
