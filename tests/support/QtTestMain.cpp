// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the window tests: headless unless a platform was chosen, so
// that test discovery, which runs the binary outside CTest's environment,
// works too.
#include <QApplication>

#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
