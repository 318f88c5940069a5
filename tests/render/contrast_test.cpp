/*
 * Checks the contrast ratio at its ends, 1 and 21, and at values between them.
 */
#include "contrast.h"

#include <gtest/gtest.h>

TEST(Contrast, RatioRunsFromAlikeToBlackOnWhite) {
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(90, 30, 200), RGB(90, 30, 200)), 1.0);
    // Swapping the two colours must not change the ratio.
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(64, 64, 255), RGB(45, 45, 45)),
                     ContrastRatio(RGB(45, 45, 45), RGB(64, 64, 255)));
    EXPECT_NEAR(ContrastRatio(RGB(64, 64, 255), RGB(255, 255, 255)), 6.18, 0.01);
    EXPECT_NEAR(ContrastRatio(RGB(64, 64, 255), RGB(45, 45, 45)), 2.23, 0.01);
}
