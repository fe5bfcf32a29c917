#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../catalogue/heading_oracle.h"
#include "rules/joint_rules.h"

namespace {

std::vector<int> AllShapes() {
    std::vector<int> shapes;
    for (int kind = 1; kind <= 6; ++kind) {
        const int directions = (kind == 2 || kind == 5 || kind == 6) ? 8 : 4;
        for (int d = 1; d <= directions; ++d) shapes.push_back(kind * 10 + d);
    }
    return shapes;
}

// What the palette would offer after a previous head: the shapes answered true, in its order.
std::vector<int> Offered(int head) {
    std::vector<int> offered;
    for (int shape : AllShapes())
        if (JointCheck(head, shape)) offered.push_back(shape);
    return offered;
}

// Head of a record: circuit digit, part code, tier digit.
int Head(int circuit, int code, int tier) { return circuit * 10000 + code * 10 + tier; }

TEST(JointRules, EdgeCases) {
    using V = std::vector<int>;
    EXPECT_EQ(Offered(Head(1, 110, 0)), (V{11, 22, 27, 31, 41, 51, 55, 61, 65}));
    EXPECT_EQ(Offered(Head(6, 110, 0)), (V{11, 22, 27, 31, 51, 55, 61, 65}));
    EXPECT_EQ(Offered(Head(1, 110, 9)), Offered(Head(1, 110, 0)));
    EXPECT_EQ(Offered(Head(1, 111, 0)), (V{11, 23, 26, 31, 41, 51, 55, 61, 65}));
    EXPECT_EQ(Offered(Head(1, 210, 0)), (V{12, 25, 28, 32, 42, 52, 56, 62, 66}));
    EXPECT_EQ(Offered(Head(6, 661, 1)), (V{12, 21, 24, 32, 52, 56, 62, 66}));
    for (int wrongBank : {62, 63, 64, 66, 67, 68}) EXPECT_FALSE(JointCheck(Head(1, 110, 0), wrongBank));
    for (int refused : {12, 21, 62}) EXPECT_FALSE(JointCheck(Head(1, 110, 0), refused));
}

TEST(JointRules, NoShapeAndNoPartCode) {
    for (int code : oracle::AllCodes())
        for (int circuit : {1, 6})
            for (int noShape : {15, 29, 35, 45, 60, 69, 0, -11, 611})
                EXPECT_FALSE(JointCheck(Head(circuit, code, 0), noShape));
    // Kind digit 0, a straight of direction 7, an end digit 2, a short head.
    for (int head : {10100, 11700, 11120, 6, 611, 0, 1100})
        for (int shape : AllShapes()) EXPECT_FALSE(JointCheck(head, shape)) << head << " " << shape;
}

TEST(JointRules, PaletteSizeAndHeadingsOverAllPreviousCodes) {
    for (int code : oracle::AllCodes()) {
        const auto oval = Offered(Head(1, code, 3));
        const auto jr = Offered(Head(6, code, 3));
        EXPECT_EQ(oval.size(), 9u) << code;
        EXPECT_EQ(jr.size(), 8u) << code;
        // Every shape offered has a code entering at the previous exit heading, and every shape
        // with such a code is offered (on Jr, loop lane changes excepted).
        for (int shape : AllShapes()) {
            const bool fits = oracle::Entry(shape * 10) == oracle::Exit(code) ||
                              oracle::Entry(shape * 10 + 1) == oracle::Exit(code);
            EXPECT_EQ(JointCheck(Head(1, code, 0), shape), fits) << code << " " << shape;
            EXPECT_EQ(JointCheck(Head(6, code, 0), shape), fits && shape / 10 != 4) << code << " " << shape;
        }
    }
}

TEST(JointRules, BankPairByAxis) {
    for (int code : oracle::AllCodes()) {
        const int axis = oracle::Exit(code) % 180;   // 0, 45, 90, 135
        std::set<int> banks;
        for (int b = 61; b <= 68; ++b)
            if (BankJointCheck(Head(6, code, 0), b)) banks.insert(b);
        const std::set<int> expected = axis == 0 ? std::set<int>{61, 65}
                                      : axis == 90 ? std::set<int>{62, 66}
                                      : axis == 135 ? std::set<int>{63, 67}
                                                    : std::set<int>{64, 68};
        EXPECT_EQ(banks, expected) << code;
    }
}

}  // namespace
