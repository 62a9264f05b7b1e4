/*
 * Checks twip and pixel conversion at 15 twips a pixel (1440 to 96), and the widget geometry
 * helpers built on it.
 */
#include "platform/twips.h"

#include <QWidget>
#include <climits>
#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(Twips, ToTheNearestPixel)
{
    // Rounding is to the nearest pixel, alike on both sides of zero: 7 gives 0, 8 gives 1, 23
    // gives 2 and -100 (about -6.7) gives -7.
    const int cases[][2] = {{0, 0},  {7, 0},    {8, 1},    {15, 1},    {22, 1},
                            {23, 2}, {500, 33}, {800, 53}, {1440, 96}, {9090, 606},
                            {-7, 0}, {-8, -1},  {-100, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(Twips_To_Pixels(c[0]), c[1]) << c[0];
    // The extremes convert without overflow: INT_MIN/15 is about -143165576.5.
    EXPECT_EQ(Twips_To_Pixels(INT_MIN), -143165577);
    EXPECT_EQ(Twips_To_Pixels(INT_MAX), 143165576);
    EXPECT_EQ(Pixels_To_Twips(96), 1440);
}

TEST(Twips, WidgetGeometryAndARefusedNegativeSize)
{
    QWidget parent;
    QWidget child(&parent);
    Set_Left_Twips(child, 120);
    Set_Top_Twips(child, 600);
    Set_Width_Twips(child, 3000);
    Set_Height_Twips(child, 1500);
    EXPECT_EQ(child.geometry(), QRect(8, 40, 200, 100));
    EXPECT_EQ(Left_Twips(child), 120);
    EXPECT_EQ(Top_Twips(child), 600);
    EXPECT_EQ(Width_Twips(child), 3000);
    EXPECT_EQ(Height_Twips(child), 1500);

    // Negative sizes are ignored and the size stays 200 by 100. A negative position is kept.
    Set_Width_Twips(child, -15);
    Set_Height_Twips(child, -1);
    EXPECT_EQ(child.size(), QSize(200, 100));
    Set_Left_Twips(child, -150); // a place left of the parent is allowed
    EXPECT_EQ(child.x(), -10);
}

} // namespace
} // namespace grv
