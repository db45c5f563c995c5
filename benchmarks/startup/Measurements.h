// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XServerProbe.h"

namespace startup {

// A program as the benchmark starts it.
struct Program {
    std::string Name;
    std::vector<std::string> Command;
    ChildProcess::Environment Environment;
    std::string Settings;  // the settings file each start finds; empty: none
    // The calculator's Tape window shown from the start, as it comes back
    // when it was shown at the last close: a second window of the program.
    bool TapeShown = false;
};

// One start of a program, from fork to two seconds after its window maps.
struct StartupSample {
    bool Mapped = false;
    double MapMs = 0;
    double FirstPaintMs = 0;
    double CpuToMapMs = 0;
    double CpuToFirstPaintMs = 0;
    double CpuFirstSecondMs = 0;
    // From one to two seconds after the map: a program at rest uses none.
    double IdleCpuMs = 0;
    double ResidentMiB = 0;
    double PrivateMiB = 0;
    bool GtkThemeLoaded = false;
};

StartupSample MeasureStartup(XServerProbe& probe, const Program& program);

// A run of typed keys into a started program.
struct KeySample {
    bool Mapped = false;
    int Presses = 0;
    // Presses after which nothing was drawn within a second.
    int Undrawn = 0;
    double MedianFirstPixelsMs = 0;
    double CpuPerPressMs = 0;
    // Drawing per press, key down and key up together.
    double RectanglesPerPress = 0;
    double PixelsPerPress = 0;
    // The same in the Tape window, when it is shown.
    double TapeRectanglesPerPress = 0;
    double TapePixelsPerPress = 0;
};

KeySample MeasureKeys(XServerProbe& probe, const Program& program, int presses);

// Instructions executed under callgrind from the start until the program
// rests after its first paint; -1 when they could not be counted.
double CountInstructions(XServerProbe& probe, const Program& program, const std::string& valgrind);

}  // namespace startup
