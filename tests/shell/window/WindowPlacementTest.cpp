// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement on two screens side by side, a large one and a
// small one to its right, which CTest gives the offscreen platform
// (tests/support/two-screens.json).
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "window/WindowPlacement.h"

namespace tabulo {
namespace {

// The main window's size in the compact layout at 100 %.
constexpr QSize Compact(148, 144);

// A window and its placement; the offscreen platform frames a shown window
// with 2 pixels on each side.
class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2)
            << "QT_QPA_PLATFORM=offscreen:configfile=tests/support/two-screens.json";
        m_window.resize(Compact);
    }

    void StartAt(const QPoint& stored)
    {
        m_placement.SetStoredPlace(stored);
        m_placement.PlaceAtStart();
    }

    void Show()
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_placement.Shown();
    }

    QWidget m_window{nullptr, Qt::Window};
    WindowPlacement m_placement{m_window, true};
};

TEST_F(WindowPlacementTest, TheStoredPlaceOpensWhereAGripOfItShowsAndIsFramedThere)
{
    const struct {
        const char* name;
        QPoint stored;
        QPoint place;
        const char* screen;  // where it will stand, before the first showing
        QPoint framed;       // once the frame is known
    } rows[] = {
        {"OnTheSmallScreen", {1100, 100}, {1100, 100}, "small", {1100, 100}},
        {"OnTheLargeScreen", {100, 100}, {100, 100}, "large", {100, 100}},
        // Its frame off the screen too, as the user left it.
        {"PartlyOffTheSmallScreenWithinReach", {1600, 400}, {1600, 400}, "small", {1600, 400}},
        // Nearer the large screen's corner than the small one's bottom.
        {"BelowTheSmallScreenOntoTheNearest", {1200, 700}, {876, 624}, "large", {872, 620}},
        {"BeyondTheSixteenBitLimit", {40000, 100}, {1516, 100}, "small", {1512, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget window(nullptr, Qt::Window);
        window.resize(Compact);
        WindowPlacement placement(window, true);
        placement.SetStoredPlace(row.stored);
        placement.PlaceAtStart();
        EXPECT_EQ(window.pos(), row.place);
        ASSERT_TRUE(placement.Screen());
        EXPECT_EQ(placement.Screen()->name(), QLatin1String(row.screen));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        placement.Shown();
        ASSERT_EQ(window.frameGeometry().size(), Compact + QSize(4, 4));
        placement.Moved();
        EXPECT_EQ(window.pos(), row.framed);
        EXPECT_EQ(placement.SavedPlace(), row.framed);
    }
}

// A zoom that fits the large screen only is refused where the window will
// stand on the small one, before it is ever shown.
TEST_F(WindowPlacementTest, TheRoomIsTheStoredScreensBeforeTheFirstShowing)
{
    const QSize large(800, 600);
    StartAt({100, 100});
    EXPECT_TRUE(m_placement.Holds(large));
    StartAt({1100, 100});
    EXPECT_FALSE(m_placement.Holds(large));
    EXPECT_TRUE(m_placement.Holds(QSize(640, 480)));
}

TEST_F(WindowPlacementTest, AGrownWindowComesBackOntoItsOwnScreen)
{
    StartAt({1030, 440});
    Show();
    ASSERT_EQ(m_window.screen()->name(), QLatin1String("small"));
    // The large screen would be nearer, at (872, 440); the window stays on its own.
    m_window.resize(148, 300);
    m_placement.KeepOnScreen();
    EXPECT_EQ(m_window.pos(), QPoint(1030, 176));
    m_window.resize(Compact);
    m_placement.KeepOnScreen();
    EXPECT_EQ(m_window.pos(), QPoint(1030, 176)) << "shrunk, it stays where it is";
}

TEST_F(WindowPlacementTest, BeforeTheFirstShowingTheWindowIsNotKeptOnScreen)
{
    StartAt({1030, 440});
    m_window.resize(148, 300);
    m_placement.KeepOnScreen();
    EXPECT_EQ(m_window.pos(), QPoint(1030, 440));
}

TEST(WindowPlacementElsewhereTest, WhereTheCompositorPlacesTheStoredPlaceIsKeptAsRead)
{
    QWidget window(nullptr, Qt::Window);
    window.resize(Compact);
    window.move(10, 20);
    WindowPlacement placement(window, false);
    placement.SetStoredPlace({40000, -5});
    placement.PlaceAtStart();
    EXPECT_EQ(window.pos(), QPoint(10, 20));
    EXPECT_EQ(placement.SavedPlace(), QPoint(40000, -5));
}

}  // namespace
}  // namespace tabulo
