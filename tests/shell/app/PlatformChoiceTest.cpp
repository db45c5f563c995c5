// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/PlatformChoice.h"

namespace tabulo {
namespace {

// Checks how the program picks its Qt platform and which platforms it counts as placing their own
// windows. A row holds the four texts given to ChoosePlatform, with Platform as the expected
// answer; an empty Platform leaves the choice to Qt or the user.
struct PlatformCase {
    const char* Name;
    const char* Chosen;
    const char* Session;
    const char* WaylandDisplay;
    const char* X11Display;
    const char* Platform;
};

// The first two rows differ only in Session: a Wayland display beside an X11 one gives "xcb" even
// with no session type.
const PlatformCase PlatformCases[] = {
    {"WaylandSessionWithXWayland", "", "wayland", "wayland-0", ":0", "xcb"},
    {"WaylandDisplayWithoutSessionType", "", "", "wayland-0", ":0", "xcb"},
    {"UserChoiceWins", "wayland", "wayland", "wayland-0", ":0", ""},
    {"WaylandWithoutXWaylandKeepsQtsChoice", "", "wayland", "wayland-0", "", ""},
    {"X11SessionKeepsQtsChoice", "", "x11", "", ":0", ""},
    {"NoDesktopKeepsQtsChoice", "", "", "", "", ""},
};

class PlatformChoiceTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoiceTest, WaylandRunsThroughXWaylandUnlessChosen)
{
    const PlatformCase& row = GetParam();
    EXPECT_EQ(ChoosePlatform(row.Chosen, row.Session, row.WaylandDisplay, row.X11Display),
              QByteArray(row.Platform));
}

// GoogleTest needs each Name to be unique, with letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoiceTest, ::testing::ValuesIn(PlatformCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PlacesOwnWindowsTest, EveryWaylandPluginAndNoOther)
{
    // The capitalised name must match too.
    for (const char* name : {"wayland", "wayland-egl", "wayland-brcm", "Wayland"})
        EXPECT_FALSE(PlacesOwnWindows(QLatin1String(name))) << name;
    for (const char* name : {"xcb", "offscreen", "eglfs", "vnc", "minimal"})
        EXPECT_TRUE(PlacesOwnWindows(QLatin1String(name))) << name;
}

}  // namespace
}  // namespace tabulo
