#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/record.h"
#include "rules/closure.h"
#include "sheet/sheets.h"

namespace {

// Four-character joint text: kind, direction, end and tier digits.
std::string J(int code, int tier) { return std::to_string(code) + std::to_string(tier); }

TEST(CourseEndCheck, HeadingAndLevel) {
    struct Case { int first, firstTier, last, lastTier; bool closed; };
    const Case cases[] = {
        {110, 0, 110, 0, true},
        {540, 0, 110, 0, false},   // enters at 45, the last leaves at 0
        {550, 3, 110, 3, true},
        {110, 0, 110, 1, false},
        // A descending first bank is entered at its own tier.
        {650, 1, 110, 1, true},
        {650, 1, 110, 2, false},
        {611, 4, 221, 4, true},
        // A climbing first bank too.
        {610, 0, 110, 0, true},
        {610, 0, 110, 1, false},
        // A bank as the last part leaves one tier higher when it climbs, one lower when it
        // descends.
        {110, 2, 610, 2, false},
        {110, 3, 610, 2, true},
        {110, 1, 650, 2, true},
        {110, 2, 650, 2, false},
        {610, 1, 610, 0, true},    // two climbs of one bank pair: up, then up again
        {650, 1, 650, 2, true},
        {651, 0, 611, 1, true},    // 611 descends to 0, 651 climbs from 0
        {110, 0, 230, 0, true},
        {220, 0, 230, 0, true},
        {111, 0, 110, 0, false},
        // No part code in either text.
        {119, 0, 110, 0, false},
        {110, 0, 119, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CourseEndCheck(J(c.first, c.firstTier), J(c.last, c.lastTier)), c.closed)
            << "first " << c.first << "/" << c.firstTier << " last " << c.last << "/" << c.lastTier;
    EXPECT_FALSE(CourseEndCheck("", ""));
    EXPECT_FALSE(CourseEndCheck("1100", ""));
    EXPECT_TRUE(CourseEndCheck("110", "110"));   // no tier digit reads as tier 0
}

TEST(CourseEndCheck, BankDirections) {
    for (int code : {610, 620, 630, 640, 651, 661, 671, 681}) {
        EXPECT_TRUE(ClimbingBank(code)) << code;
        EXPECT_FALSE(DescendingBank(code)) << code;
    }
    for (int code : {611, 621, 631, 641, 650, 660, 670, 680}) {
        EXPECT_TRUE(DescendingBank(code)) << code;
        EXPECT_FALSE(ClimbingBank(code)) << code;
    }
    for (int code : {110, 510, 551, 0, 690, 612}) {
        EXPECT_FALSE(ClimbingBank(code)) << code;
        EXPECT_FALSE(DescendingBank(code)) << code;
    }
}

// The gap test over a local chain of two straights: start joint (0, 11.5), end joint where the
// table puts it; within the tolerance on both axes with every comparison strict, more than one
// part, the first part following the last.
TEST(CourseCloses, ToleranceCountAndJoint) {
    const float savedX = RangeX, savedY = RangeY;
    RangeX = RangeY = 0.5f;
    PartChain chain{};
    chain[0] = MakeRecord(1, 1, 1, 0, 0, 0, 0);
    chain[1] = MakeRecord(1, 1, 1, 0, 0, 48, 0);
    struct Case {
        float endX, endY;
        int n;
        bool closes;
        const char* why;
    };
    const Case cases[] = {
        {0.3f, 11.7f, 2, true, "within both tolerances"},
        {0.5f, 11.5f, 2, false, "exactly the tolerance is not near"},
        {-0.49f, 11.01f, 2, true, "just inside to the left and above"},
        {0.0f, 12.0f, 2, false, "exactly the tolerance below"},
        {0.0f, 11.5f, 1, false, "a single part never closes on itself"},
        {0.0f, 11.5f, 0, false, "no part"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CourseCloses(chain, c.n, 0, 11.5f, c.endX, c.endY), c.closes) << c.why;
    // A first part entered at 180 degrees does not follow a last one leaving at 0.
    chain[0] = MakeRecord(1, 1, 1, 1, 0, 0, 0);
    EXPECT_FALSE(CourseCloses(chain, 2, 0, 11.5f, 0, 11.5f));
    RangeX = 0;
    chain[0] = MakeRecord(1, 1, 1, 0, 0, 0, 0);
    EXPECT_FALSE(CourseCloses(chain, 2, 0, 11.5f, 0, 11.5f)) << "a tolerance of 0 never closes";
    RangeX = savedX;
    RangeY = savedY;
}

}  // namespace
