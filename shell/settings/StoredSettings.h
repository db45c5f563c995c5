// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "CalculatorState.h"

namespace tabulo {

// The settings file, named as the user's documentation names it.
constexpr const char* SettingsFileName = "tabcal21.INI";

// What the settings file keeps between runs; the initial values are what a
// missing file, section or entry gives, and the main window's options before
// any load. The layout and the beeps start as the calculator does.
struct StoredSettings {
    int Left = 500;
    int Top = 400;
    bool ShowHint = true;
    bool Extended = CalculatorState().ExtendedView;
    bool AlwaysOnTop = true;
    int ZoomPercent = 100;  // the main window's zoom
    bool WarningBeep = CalculatorState().AudibleWarning;
    QString MemoryText = QStringLiteral("0");  // the memory register as text
};

// Reads every entry from the settings file.
StoredSettings LoadSettings();
// Writes every entry to the settings file; throws on a fault, with the file
// left as it was.
void SaveSettings(const StoredSettings& settings);

}  // namespace tabulo
