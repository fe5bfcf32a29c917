#include <gtest/gtest.h>

#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "rules/joint_points.h"

namespace {

// A size table with distinct entries, so that an entry taken from the wrong place shows.
struct Sizes {
    float L1, W, R, Ro, L3, W3, L4, W4, L5, W5, S5, L6, W6;
};
constexpr Sizes kOval{48, 23, 48.5f, 60, 96, 27, 100, 31, 70, 29, 5, 80, 33};
constexpr Sizes kJr{50, 34.5f, 53, 70.25f, 98, 37, 102, 41, 72, 36, 6, 84, 39};

void SetSizes(int c, const Sizes& s) {
    auto set = [c](int i, int row, float v) { PartsSize[i][row][c] = v; };
    set(1, 1, s.L1); set(2, 1, s.W); set(0, 2, s.R); set(1, 2, s.Ro);
    set(1, 3, s.L3); set(2, 3, s.W3); set(1, 4, s.L4); set(2, 4, s.W4);
    set(1, 5, s.L5); set(2, 5, s.W5); set(0, 5, s.S5); set(1, 6, s.L6); set(2, 6, s.W6);
}

double D(double p) { return std::sqrt(p * p / 2); }

class JointPoints : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        PartsSize = {};
        SetSizes(0, kOval);
        SetSizes(1, kJr);
        StartJointX = StartJointY = EndJointX = EndJointY = 0;
    }
    // One-part chain at an anchor; returns the count.
    int One(int circuit, int code, float x, float y) {
        auto& chain = Sheets[0].CourseParts;
        chain = {};
        chain[0] = MakeRecord(circuit, code / 100, code / 10 % 10, code % 10, 0, x, y);
        return EndJointCalc();
    }
};

TEST_F(JointPoints, EdgeCases) {
    EXPECT_EQ(One(1, 110, 0, 0), 1);
    EXPECT_FLOAT_EQ(StartJointX, 0);
    EXPECT_FLOAT_EQ(StartJointY, kOval.W / 2);
    EXPECT_FLOAT_EQ(EndJointX, kOval.L1);
    EXPECT_FLOAT_EQ(EndJointY, kOval.W / 2);

    One(1, 111, 0, 0);
    EXPECT_FLOAT_EQ(StartJointX, kOval.L1);
    EXPECT_FLOAT_EQ(EndJointX, 0);

    One(1, 250, 10, 20);
    EXPECT_FLOAT_EQ(StartJointX, 10 + kOval.W / 2);
    EXPECT_FLOAT_EQ(StartJointY, 20);
    EXPECT_FLOAT_EQ(EndJointX, float(10 + kOval.Ro - D(kOval.R)));
    EXPECT_FLOAT_EQ(EndJointY, float(20 + D(kOval.R)));

    One(1, 270, 10, 20);
    EXPECT_FLOAT_EQ(StartJointX, 10);
    EXPECT_FLOAT_EQ(StartJointY, 20 + kOval.R);
    EXPECT_FLOAT_EQ(EndJointX, float(10 + D(kOval.R)));
    EXPECT_FLOAT_EQ(EndJointY, float(20 + D(kOval.R)));

    One(1, 550, 0, 0);
    EXPECT_FLOAT_EQ(StartJointY, kOval.S5 + kOval.W5 / 2);
    One(1, 510, 0, 0);
    EXPECT_FLOAT_EQ(StartJointY, kOval.W5 / 2);
    EXPECT_FLOAT_EQ(EndJointX, kOval.L5);

    // Same joints: 570 and 530, 650 and 610; a 3-D lane change of direction 1 takes the
    // straight's width, one of direction 3 its own.
    auto both = [this](int a, int b) {
        One(6, a, 3, 4);
        const float s[4] = {StartJointX, StartJointY, EndJointX, EndJointY};
        One(6, b, 3, 4);
        EXPECT_FLOAT_EQ(s[0], StartJointX) << a << " " << b;
        EXPECT_FLOAT_EQ(s[1], StartJointY) << a << " " << b;
        EXPECT_FLOAT_EQ(s[2], EndJointX) << a << " " << b;
        EXPECT_FLOAT_EQ(s[3], EndJointY) << a << " " << b;
    };
    both(570, 530);
    both(650, 610);
    both(681, 641);
    One(1, 310, 0, 0);
    EXPECT_FLOAT_EQ(StartJointY, kOval.W / 2);
    EXPECT_FLOAT_EQ(EndJointX, kOval.L3);
    One(1, 330, 0, 0);
    EXPECT_FLOAT_EQ(StartJointX, float(D(kOval.W3) / 2));
    EXPECT_FLOAT_EQ(EndJointX, float(D(kOval.L3) + D(kOval.W3) / 2));
    One(1, 420, 0, 0);
    EXPECT_FLOAT_EQ(StartJointX, kOval.W / 2);
    EXPECT_FLOAT_EQ(EndJointY, kOval.L4);
    One(1, 440, 0, 0);
    EXPECT_FLOAT_EQ(StartJointY, float(D(kOval.L4) + D(kOval.W4) / 2));

    // The circuit comes from the first record.
    One(6, 110, 0, 0);
    EXPECT_FLOAT_EQ(EndJointX, kJr.L1);
    One(1, 110, 0, 0);
    EXPECT_FLOAT_EQ(EndJointX, kOval.L1);
}

TEST_F(JointPoints, ReversedCodeSwapsTheJoints) {
    for (int circuit : {1, 6})
        for (int draw : AllDrawCodes()) {
            One(circuit, draw * 10, 12.5f, 7.25f);
            const float s0x = StartJointX, s0y = StartJointY, e0x = EndJointX, e0y = EndJointY;
            One(circuit, draw * 10 + 1, 12.5f, 7.25f);
            EXPECT_FLOAT_EQ(s0x, EndJointX) << draw;
            EXPECT_FLOAT_EQ(s0y, EndJointY) << draw;
            EXPECT_FLOAT_EQ(e0x, StartJointX) << draw;
            EXPECT_FLOAT_EQ(e0y, StartJointY) << draw;
        }
}

TEST_F(JointPoints, CurveJointsLieOnTheCentreLine) {
    // With Ro = R + W/2 both joints of every curve lie 45 degrees apart on the circle of radius R
    // about the curve's centre, a corner of its box.
    PartsSize[0][2][0] = 48.5f;
    PartsSize[1][2][0] = 60;
    PartsSize[2][1][0] = 23;
    for (int d = 1; d <= 8; ++d) {
        ShapeJoint a, b;
        ASSERT_TRUE(JointOffsets(20 + d, 0, a, b));
        const double chord = std::hypot(a.dx - b.dx, a.dy - b.dy);
        EXPECT_NEAR(chord, 2 * 48.5 * std::sin(M_PI / 8), 1e-4) << d;
    }
}

TEST_F(JointPoints, ChainsAndBadRecords) {
    auto& chain = Sheets[0].CourseParts;
    // A full chain: the end point of record 1000.
    for (int i = 0; i < kMaxParts; ++i) chain[i] = MakeRecord(1, 1, 1, 0, 0, 0, 0);
    chain[1000] = MakeRecord(1, 1, 1, 0, 0, 100, 0);
    EXPECT_EQ(EndJointCalc(), 1001);
    EXPECT_FLOAT_EQ(EndJointX, 100 + kOval.L1);

    // A record with an unknown code is passed over; the end point stays that of the record
    // before it.
    chain = {};
    chain[0] = MakeRecord(1, 1, 1, 0, 0, 0, 0);
    chain[1] = "11900" + CoordText(500) + CoordText(0);
    chain[3] = MakeRecord(1, 1, 1, 0, 0, 900, 0);   // behind the empty record 2
    EXPECT_EQ(EndJointCalc(), 2);
    EXPECT_FLOAT_EQ(EndJointX, kOval.L1);

    // An empty chain leaves the four values of the last computation.
    Sheets[1].CourseParts = {};
    SheetNo = 1;
    EXPECT_EQ(EndJointCalc(), 0);
    EXPECT_FLOAT_EQ(EndJointX, kOval.L1);
    EXPECT_FLOAT_EQ(StartJointY, kOval.W / 2);

    // A first record with an unknown code leaves the start point.
    Sheets[1].CourseParts[0] = "17100" + CoordText(0) + CoordText(0);
    Sheets[1].CourseParts[1] = MakeRecord(1, 1, 1, 0, 0, 200, 0);
    StartJointX = -3;
    EXPECT_EQ(EndJointCalc(), 2);
    EXPECT_FLOAT_EQ(StartJointX, -3);
    EXPECT_FLOAT_EQ(EndJointX, 200 + kOval.L1);
    ShapeJoint a, b;
    for (int bad : {0, 15, 29, 35, 45, 59, 69, 71, 111}) EXPECT_FALSE(JointOffsets(bad, 0, a, b)) << bad;
}

}  // namespace
