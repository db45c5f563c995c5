// SPDX-License-Identifier: GPL-3.0-or-later
// Where a stored window place opens, as a function of the screens' areas.
#include <gtest/gtest.h>

#include "base/ScreenPlace.h"

namespace tabulo {
namespace {

// The compact window.
constexpr int Width = 148;
constexpr int Height = 144;

// The tables below copy these rectangles when they are initialised, which runs from top to bottom
// within a file, so the screens have to be defined ahead of them.
const QRect Small(0, 0, 1280, 1024);
// Shares the edge at x = 1280 with Small without overlapping it, and reaches 56 pixels lower (1080
// against 1024), which leaves a strip under Small that is on neither screen.
const QRect RightOfSmall(1280, 0, 1920, 1080);

// One row: a stored top left corner, the screens present and the corner expected. The size is not
// part of it, since the test gives the window Width × Height in every row.
struct PlaceCase {
    // Becomes the end of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores, as GoogleTest demands.
    const char* Name;
    QPoint Stored;
    // The order counts when two screens are equally near; an empty list stands for no screen at
    // all.
    QList<QRect> Areas;
    QPoint Opens;
};

// A window with at least GrabSize pixels showing both ways stays put; otherwise it moves the
// shortest way fully onto a screen, or to the corner of one too small for it. From (32767, 32767)
// that is 1280 - 148 = 1132 and 1024 - 144 = 880. At (1300, 1050) 30 rows show on the second
// screen, so that row needs a GrabSize of at most 30, while the 14 rows left at y = -130 have to
// be too few. In the tie, x = 1206 is 74 pixels from fitting either screen.
const PlaceCase PlaceCases[] = {
    {"OnTheScreenStays", {500, 400}, {Small}, {500, 400}},
    {"PartlyOffButGrabbableStays", {-100, 400}, {Small}, {-100, 400}},
    {"GrabSizeShowingStays", {1280 - GrabSize, 1024 - GrabSize}, {Small}, {1280 - GrabSize, 1024 - GrabSize}},
    {"OnePixelLessIsASliver", {1280 - GrabSize + 1, 400}, {Small}, {1280 - Width, 400}},
    {"FarBeyondGoesToTheNearestCorner", {32767, 32767}, {Small}, {1280 - Width, 1024 - Height}},
    {"FarBeforeGoesToTheOrigin", {-32767, -32767}, {Small}, {0, 0}},
    {"AboveTheTopComesDownOnly", {500, -130}, {Small}, {500, 0}},
    {"UnpluggedMonitorToTheRight", {2000, 300}, {QRect(0, 0, 1920, 1080)}, {1920 - Width, 300}},
    {"NearestOfTwoScreens", {3300, 500}, {Small, RightOfSmall}, {3200 - Width, 500}},
    {"ShowingOnTheSecondScreenStays", {1300, 1050}, {Small, RightOfSmall}, {1300, 1050}},
    // Below the smaller screen's bottom, left of the larger one: 160 pixels
    // up onto the first, 180 right and 104 up onto the second.
    {"BetweenTwoScreensGoesToTheNearer", {1100, 1040}, {Small, RightOfSmall}, {1100, 1024 - Height}},
    {"EquallyNearTakesTheFirstListed", {1280 - Width / 2, 1200}, {Small, QRect(1280, 0, 1280, 1024)}, {1280 - Width, 1024 - Height}},
    {"AvailableAreaBelowAPanel", {500, 10}, {QRect(0, 32, 1280, 992)}, {500, 10}},
    {"AboveThePanelComesBelowIt", {500, -140}, {QRect(0, 32, 1280, 992)}, {500, 32}},
    {"ScreenSmallerThanTheWindowTakesItsCorner", {500, 500}, {QRect(10, 20, 100, 100)}, {10, 20}},
    {"NoScreensKeepsTheStoredPlace", {32767, -5}, {}, {32767, -5}},
};

class ScreenPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ScreenPlaceTest, OpensOnAScreen)
{
    const PlaceCase& row = GetParam();
    // Only the corner is compared: PlaceOnScreens gives back a point and leaves the size as it
    // was.
    EXPECT_EQ(PlaceOnScreens(QRect(row.Stored, QSize(Width, Height)), row.Areas), row.Opens);
}

// Tests get names like Screens/ScreenPlaceTest.OpensOnAScreen/FarBeforeGoesToTheOrigin, so a
// failing row can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenPlaceTest, ::testing::ValuesIn(PlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// What the window manager's frame is fitted with, once known: the whole
// window onto the screen, however much of it shows already.
TEST(NearestFullyOnTest, MovesOnlyWhatHangsOver)
{
    // To be fully on Small, a frame of this size can stand no further than 1280 - 150 = 1130 and
    // 1024 - 165 = 859.
    const QSize framed(150, 165);
    // Hangs over by 2 pixels on the right and 21 at the bottom, and is moved by just that much.
    EXPECT_EQ(NearestFullyOn(QRect(QPoint(1132, 880), framed), {Small}), QPoint(1130, 859));
    // One column off the left edge is enough to move it, where PlaceOnScreens leaves a window that
    // can still be grabbed.
    EXPECT_EQ(NearestFullyOn(QRect(QPoint(-1, 0), framed), {Small}), QPoint(0, 0));
    EXPECT_EQ(NearestFullyOn(QRect(QPoint(500, 400), framed), {Small}), QPoint(500, 400));
    // 80 pixels to the right screen are nearer than 70 left and 41 up.
    EXPECT_EQ(NearestFullyOn(QRect(QPoint(1200, 900), framed), {Small, RightOfSmall}),
              QPoint(1280, 900));
    // With no screens there is nothing to fit to, and the place comes back as given.
    EXPECT_EQ(NearestFullyOn(QRect(QPoint(-5, 7), framed), {}), QPoint(-5, 7));
}

// A resizable window's stored frame place and inner size, with a frame of
// 2 × 22 and an inner size of at least 120 × 90.
struct StoredCase {
    const char* Name;
    // Mixes two measures: the corner is that of the frame, the size that of the inside without the
    // frame. Opens is read the same way.
    QRect Stored;
    QList<QRect> Areas;
    QRect Opens;
};

// With the frame of 2 × 22 taken off, it holds an inner size of at most 638 × 458.
const QRect Vga(0, 0, 640, 480);

// The furthest corner is the screen's size less the frame and the inner size: on Small 1280 - 2 -
// 220 = 1058, on Vga 480 - 22 - 320 = 138. A size is cut to what the screen holds, but a corner
// with enough showing stays: the window 5000 high keeps (100, 100) with a height of 458, so its
// lower part still hangs off the screen. 40000 lies beyond the signed 16 bits of an X11
// coordinate.
const StoredCase StoredCases[] = {
    {"OnTheScreenStays", {300, 200, 250, 320}, {Small}, {300, 200, 250, 320}},
    {"PartlyOffButGrabbableStays", {-100, 900, 220, 300}, {Small}, {-100, 900, 220, 300}},
    {"FarAboveAndLeftComesFullyOn", {-5000, -5000, 220, 300}, {Small}, {0, 0, 220, 300}},
    {"JustBeyondTheRightEdgeComesFullyOn", {1280, 400, 220, 300}, {Small}, {1058, 400, 220, 300}},
    {"FromALargerScreenOnASmallOne", {1700, 900, 250, 320}, {Vga}, {388, 138, 250, 320}},
    {"LargerThanTheScreenTakesTheScreen", {0, 0, 100000, 100000}, {Small}, {0, 0, 1278, 1002}},
    {"LargerThanASmallScreen", {5000, 5000, 100000, 100000}, {Vga}, {0, 0, 638, 458}},
    {"TallerThanTheScreenTakesItsHeight", {100, 100, 250, 5000}, {Vga}, {100, 100, 250, 458}},
    {"SmallerThanTheMinimumGrows", {100, 100, 1, 1}, {Small}, {100, 100, 120, 90}},
    {"BeyondWhatX11Places", {40000, -40000, 220, 300}, {Small}, {1058, 0, 220, 300}},
    // The corner is on the smaller screen: that one bounds the size.
    {"SizeOfTheScreenOfItsCorner", {100, 10, 1900, 1060}, {Small, RightOfSmall}, {100, 10, 1278, 1002}},
    {"NoScreensKeepsThePlace", {-5000, 30, 220, 300}, {}, {-5000, 30, 220, 300}},
};

class StoredPlaceTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredPlaceTest, OpensOnAScreenAtASizeItHolds)
{
    const StoredCase& row = GetParam();
    // The minimum applies to the inner size, without the frame: 1 × 1 grows to 120 × 90, not to
    // 118 × 68.
    EXPECT_EQ(StoredPlaceOnScreens(row.Stored, QSize(2, 22), QSize(120, 90), row.Areas), row.Opens);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoredPlaceTest, ::testing::ValuesIn(StoredCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A secondary window of 230 × 330 with its frame, beside the main window's frame.
TEST(PlaceBesideTest, OpensBesideTheMainWindowWhereTheScreenHoldsIt)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize frame(230, 330);
    const QSize minimum(122, 111);
    // The right is preferred to the left, and the left to below, with a gap of 8: 500 + 150 + 8 =
    // 658, or 860 - 8 - 230 = 622 once the right is too narrow. Along the side the window slides
    // to stay on the screen, 768 - 330 = 438. Around the frame of 724 × 468 each side has 142
    // pixels left, too few for 230 or 330 but above the minimum, and the right one wins the tie.
    const struct {
        const char* name;
        QRect mainFrame;
        QRect expected;
    } rows[] = {
        {"right of it", {500, 400, 150, 170}, {658, 400, 230, 330}},
        {"left of it at the right edge", {860, 100, 150, 170}, {622, 100, 230, 330}},
        {"left of it, slid up, in the bottom right corner", {874, 598, 150, 170},
         {636, 438, 230, 330}},
        {"right of it, slid up, in the bottom left corner", {0, 598, 150, 170},
         {158, 438, 230, 330}},
        {"below it, no room at either side", {0, 0, 1000, 170}, {0, 178, 230, 330}},
        {"above it at the bottom", {0, 600, 1000, 160}, {0, 262, 230, 330}},
        {"made narrower on the roomiest side", {150, 150, 724, 468}, {882, 150, 142, 330}},
        {"pushed onto the screen when no side has room", {0, 0, 1024, 768}, {794, 0, 230, 330}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect place = PlaceBeside(row.mainFrame, frame, minimum, screen, 8);
        EXPECT_EQ(place, row.expected);
        EXPECT_TRUE(screen.contains(place));
        // A main window that fills the screen leaves no place beside it, so overlapping is allowed
        // in that row alone: the window is pushed back to 1024 - 230 = 794.
        if (row.mainFrame != screen) {
            EXPECT_FALSE(place.intersects(row.mainFrame));
        }
    }
}

// The Tape window (200 × 300 with its frame) docked beside the main window
// (150 × 170 at 100 %) on a screen of 1024 × 768, as the main window moves,
// zooms or switches its layout; a gap of 8 between the frames.
TEST(FollowBesideTest, ADockedWindowKeepsItsSideThroughMovesZoomsAndLayouts)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize minimum(122, 111);
    constexpr int Gap = 8;
    // A docked window keeps its side, its gap and its offset along the side: edge to edge and 50
    // lower, it goes from (250, 150) to (350, 150). The side changes when the old one lacks room:
    // 700 + 300 + 8 + 200 = 1208 exceeds 1024, so it goes left to 700 - 8 - 200 = 492. In the last
    // row both gaps are 8, yet the frames share neither rows nor columns, so it is docked to no
    // side.
    const struct {
        const char* name;
        QRect mainBefore;
        QRect mainAfter;
        QRect before;  // the window, with its frame
        QRect after;
    } rows[] = {
        {"moved with the main window", {100, 100, 150, 170}, {300, 250, 150, 170},
         {258, 100, 200, 300}, {458, 250, 200, 300}},
        {"zoomed: pushed right by the wider window", {100, 100, 150, 170}, {100, 100, 300, 340},
         {258, 100, 200, 300}, {408, 100, 200, 300}},
        {"extended: taller, the side unchanged", {100, 100, 150, 170}, {100, 100, 150, 262},
         {258, 100, 200, 300}, {258, 100, 200, 300}},
        {"below, pushed down by the extended layout", {100, 100, 150, 170},
         {100, 100, 150, 262}, {100, 278, 200, 300}, {100, 370, 200, 300}},
        {"left, moved with it", {400, 100, 150, 170}, {500, 120, 150, 170}, {192, 100, 200, 300},
         {292, 120, 200, 300}},
        {"put edge to edge by the user, kept edge to edge", {100, 100, 150, 170},
         {200, 100, 150, 170}, {250, 150, 200, 300}, {350, 150, 200, 300}},
        {"slid up along the side at the screen's bottom", {100, 100, 150, 170},
         {100, 590, 150, 170}, {258, 100, 200, 300}, {258, 468, 200, 300}},
        {"to the left when zoomed at the screen's right edge", {700, 100, 150, 170},
         {700, 100, 300, 340}, {858, 100, 200, 300}, {492, 100, 200, 300}},
        {"below when zoomed across the whole width", {100, 100, 150, 170}, {0, 0, 1000, 340},
         {258, 100, 200, 300}, {0, 348, 200, 300}},
        {"moved away by the user: stays", {100, 100, 150, 170}, {300, 300, 150, 170},
         {400, 100, 200, 300}, {400, 100, 200, 300}},
        {"a corner's touch is no side: stays", {100, 100, 150, 170}, {300, 300, 150, 170},
         {258, 278, 200, 300}, {258, 278, 200, 300}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to be taken from both frames as they were before the change. Empty means that the
        // window stood free, and it then keeps its place.
        const std::optional<Docking> docking = DockedBeside(row.mainBefore, row.before, Gap);
        const QRect after = docking ? FollowBeside(row.mainAfter, *docking, row.before.size(),
                                                   minimum, screen, Gap)
                                    : row.before;
        EXPECT_EQ(after, row.after);
        if (docking) {
            EXPECT_FALSE(after.intersects(row.mainAfter)) << "never under the calculator";
            EXPECT_TRUE(screen.contains(after));
            // The result has to count as docked in its turn, or the next move of the main window
            // would leave it behind.
            EXPECT_TRUE(DockedBeside(row.mainAfter, after, Gap)) << "docked still";
        }
    }
}

}  // namespace
}  // namespace tabulo
