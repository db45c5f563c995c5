// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the window tests: headless unless a platform was chosen, so
// that test discovery, which runs the binary outside CTest's environment,
// works too; and deaf to the desktop's colour settings (no session bus, GNOME's
// settings at their defaults), so that only a test's own palette or portal
// chooses the scheme.
#include <QApplication>

#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
