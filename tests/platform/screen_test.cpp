/*
 * Checks that both screen axes use 1440 / 15 = 96 dots per inch.
 */
#include <gtest/gtest.h>

#include "platform/screen.h"

TEST(Screen, TestsRunAtFifteenTwipsPerPixel) {
    EXPECT_FLOAT_EQ(ScreenTwipsPerPixelX(), 15.0f);
    EXPECT_FLOAT_EQ(ScreenTwipsPerPixelY(), 15.0f);
}
