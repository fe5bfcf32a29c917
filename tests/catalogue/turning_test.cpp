/*
 * Checks the two turning functions against headings from a separate oracle. PartsCodeTurn gives
 * the code of a part after a turn, and PartsTurnAngle gives the turn that makes one part enter
 * where the previous one leaves. Worked examples come first, then runs over all the oracle's codes
 * and the eight angles. The last test ties the oracle to the headings of the part record, on which
 * the other results depend.
 */
#include <gtest/gtest.h>

#include "catalogue/record.h"
#include "catalogue/turning.h"
#include "heading_oracle.h"

namespace {

const std::array<int, 8> kAngles{0, 45, 90, 135, 180, 225, 270, 315};

// Shape family a turn must keep: kind, and for curves the sense, for waves and banks 1-4 / 5-8.
int Family(int code) {
    const int kind = code / 100, d = code / 10 % 10;
    if (kind == 2) return 20 + (oracle::TurnsRight(code) ? 1 : 0);
    // Headings cannot tell these halves apart: 510 and 550 both run at heading 0, so a turn that
    // jumped between them would pass the heading checks.
    if (kind == 5 || kind == 6) return kind * 10 + (d > 4 ? 1 : 0);
    return kind * 10;
}

// A result of 0 means refused. Only the eight multiples of 45 from 0 to 315 are taken, so 360 and
// -45 are not reduced first.
TEST(CodeTurn, ExamplesAndRefusals) {
    struct Case { int code, angle, turned; };
    const Case cases[] = {
        {110, 90, 120}, {110, 180, 111}, {210, 45, 280}, {270, 315, 281}, {550, 135, 581},
        {641, 45, 611}, {110, 45, 130}, {110, 135, 141}, {110, 315, 140},
        {112, 45, 0}, {110, 360, 0}, {110, -45, 0}, {110, 30, 0}, {0, 0, 0}, {150, 0, 0},
        {690, 45, 0}, {282, 0, 0}, {451, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PartsCodeTurn(c.code, c.angle), c.turned) << c.code << " by " << c.angle;
}

TEST(CodeTurn, EveryEntryFollowsTheHeadingRule) {
    for (int code : oracle::AllCodes()) {
        EXPECT_EQ(PartsCodeTurn(code, 0), code);
        for (int a : kAngles) {
            const int t = PartsCodeTurn(code, a);
            ASSERT_NE(t, 0) << code << " by " << a;
            EXPECT_EQ(t / 100, code / 100);
            EXPECT_EQ(Family(t), Family(code)) << code << " by " << a;
            // A turn lowers the heading by its angle: 110 at heading 0 turned by 90 is at 270,
            // which is code 120.
            EXPECT_EQ(oracle::Entry(t), (oracle::Entry(code) - a + 360) % 360) << code << " by " << a;
            EXPECT_EQ(oracle::Exit(t), (oracle::Exit(code) - a + 360) % 360) << code << " by " << a;
            // Two turns must equal one turn by their sum, reduced here because 360 itself is
            // refused.
            for (int b : kAngles)
                EXPECT_EQ(PartsCodeTurn(t, b), PartsCodeTurn(code, (a + b) % 360))
                    << code << " by " << a << " then " << b;
        }
    }
}

// The angle is the entry of the next code less the exit of the previous one, modulo 360: for 280
// and 110 it is 0 - 225, so 135.
TEST(TurnAngle, WorkedExamples) {
    struct Case { int previous, next, angle; };
    const Case cases[] = {
        {110, 120, 270}, {110, 121, 90}, {650, 111, 180}, {121, 281, 315}, {211, 210, 180},
        {230, 340, 45}, {271, 561, 270}, {271, 571, 315}, {280, 110, 135}, {280, 111, 315},
        {280, 120, 45}, {280, 121, 225}, {141, 541, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PartsTurnAngle(c.previous, c.next), c.angle) << c.previous << " -> " << c.next;
}

// Two codes that already fit give 0 as well, so the result alone does not show that a code is
// unknown.
TEST(TurnAngle, UnknownCodesGiveZero) {
    for (int previous : {0, 100, 282, 682, -110})
        for (int next : oracle::AllCodes()) EXPECT_EQ(PartsTurnAngle(previous, next), 0);
    for (int previous : oracle::AllCodes())
        for (int next : {0, 112, 690}) EXPECT_EQ(PartsTurnAngle(previous, next), 0);
}

TEST(TurnAngle, EveryPairMakesTheNextCodeEnterAtThePreviousExit) {
    const auto codes = oracle::AllCodes();
    for (int previous : codes) {
        int fitting = 0;
        for (int next : codes) {
            const int a = PartsTurnAngle(previous, next);
            EXPECT_EQ(a, (oracle::Entry(next) - oracle::Exit(previous) + 360) % 360);
            const int turned = PartsCodeTurn(next, a);
            ASSERT_NE(turned, 0);
            EXPECT_EQ(oracle::Entry(turned), oracle::Exit(previous)) << previous << " -> " << next;
            EXPECT_EQ(turned / 100, next / 100);
            if (a == 0) ++fitting;
        }
        // Nine codes enter at each of the eight headings, so nine fit any exit without a turn.
        EXPECT_EQ(fitting, 9) << previous;
    }
}

TEST(TurnAngle, ARunTurnedAsOnePieceStaysJoined) {
    // Any two joined codes A -> B, turned by the same angle, are still joined.
    const auto codes = oracle::AllCodes();
    for (int a : codes)
        for (int b : codes) {
            if (PartsTurnAngle(a, b) != 0) continue;
            // The turn lowers the exit of a and the entry of b by the same amount, so their
            // difference stays 0.
            for (int angle : kAngles)
                EXPECT_EQ(PartsTurnAngle(PartsCodeTurn(a, angle), PartsCodeTurn(b, angle)), 0);
        }
}

}  // namespace

namespace {

// The headings the turning tables were checked with are those of the part record.
TEST(CodeTurn, OracleHeadingsAreTheRecordHeadings) {
    for (int code : oracle::AllCodes()) {
        EXPECT_EQ(oracle::Entry(code), EntryHeading(code)) << code;
        EXPECT_EQ(oracle::Exit(code), ExitHeading(code)) << code;
    }
}

}  // namespace
