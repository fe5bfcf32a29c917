// The frame of the print routines: conversions, the line helpers, the column walk, the
// dispatcher, the prologue's choices (circuit, colour set, divisors) and what holds for every
// one of the 36 routines (finite coordinates, origin offsets, digits that change nothing).
#include <cmath>
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "print/print_frame.h"
#include "print_support.h"

namespace print_test {
namespace {

class PrintFrameTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        LoadDistinct();
    }
};

TEST_F(PrintFrameTest, ConversionExamples) {
    RecordingPrintTarget t;
    // 10 cm at scale 1 on the printer's 2 twips a pixel: 10 x 576 / 2.
    const PrintFrame f(t, 0, Record(1, 11), 0, 0, 1, 1, 1);
    ASSERT_TRUE(f.Ready());
    EXPECT_DOUBLE_EQ(f.px(10), 2880);
    EXPECT_DOUBLE_EQ(f.py(10), 2880);
    // The screen's 15 twips a pixel with the screen flag.
    const PrintFrame screen(t, 1, Record(1, 11), 0, 0, 1, 1, 1);
    EXPECT_DOUBLE_EQ(screen.px(10), 384);
    // Rounded forms go half to even.
    PrinterTwipsX = 576;
    const PrintFrame halves(t, 0, Record(1, 11), 0, 0, 1, 1, 1);
    EXPECT_EQ(halves.rpx(2.5), 2);
    EXPECT_EQ(halves.rpx(3.5), 4);

    // The origin offset is already in page centimetres: the scale must not stretch it, so an
    // offset of 1.5 still shifts the drawing by 1.5 cm of the page when the course is at 1/10.
    PrinterTwipsX = 2;
    const auto at0 = Draw(Record(1, 11), 0, 0, 0.1f);
    const auto moved = Draw(Record(1, 11), 1.5f, 0, 0.1f);
    ASSERT_EQ(at0.size(), moved.size());
    EXPECT_DOUBLE_EQ(at0[0].x1, 0);
    EXPECT_NEAR(moved[0].x1, 1.5 * 288, 1e-9);
    EXPECT_NEAR(moved[0].x2 - at0[0].x2, 1.5 * 288, 1e-3);
}

TEST(LineHelpers, SlopeAndIntercept) {
    EXPECT_DOUBLE_EQ(LineSlope(0, 10, 0, 5), 0.5);
    EXPECT_DOUBLE_EQ(LineIntercept(0, 10, 0, 5), 0);
    EXPECT_DOUBLE_EQ(LineSlope(2, 4, 3, 7), 2);
    EXPECT_DOUBLE_EQ(LineIntercept(2, 4, 3, 7), -1);
    EXPECT_DOUBLE_EQ(Half45(10), std::sqrt(50.0));
    EXPECT_DOUBLE_EQ(Half45(-10), std::sqrt(50.0));
}

TEST_F(PrintFrameTest, ColumnWalkKeepsTheFractionAndSkipsWhatCannotShow) {
    RecordingPrintTarget t(100, 50);
    const PrintFrame f(t, 0, Record(1, 11), 0, 0, 1, 1, 1);
    std::vector<double> seen;
    f.Walk(10.4, 13.2, false, [&](double v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<double>{10.4, 11.4, 12.4}));
    seen.clear();
    f.Walk(13.2, 10.4, false, [&](double v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    // Far left of the target: the walk starts at the first step that can show, its fraction
    // kept; it ends at the target's width (rows: its height).
    f.Walk(-1e9 + 0.25, 1e9, false, [&](double v) { seen.push_back(v); });
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front(), -0.75, 1e-6);
    EXPECT_LE(seen.back(), 100);
    EXPECT_EQ(seen.size(), 101u);
    seen.clear();
    f.Walk(0, 1e12, true, [&](double v) { seen.push_back(v); });
    EXPECT_EQ(seen.size(), 51u);
}

TEST_F(PrintFrameTest, AnchorAndCircuitFromTheRecord) {
    const PrintAnchor a = PartAnchor("11100" "00012.50" "-0003.25");
    EXPECT_FLOAT_EQ(a.x, 12.5f);
    EXPECT_FLOAT_EQ(a.y, -3.25f);
    const PrintAnchor junk = PartAnchor("11100" "abc");
    EXPECT_EQ(junk.x, 0);
    EXPECT_EQ(junk.y, 0);
    const struct {
        const char* record;
        int circuit;
    } cases[] = {{"1", 0}, {"6", 1}, {"3", 1}, {"x", 1}, {" ", 1}, {"0", 1}};
    for (const auto& c : cases) EXPECT_EQ(PrintCircuitIndex(std::string(c.record) + "1100"), c.circuit) << c.record;
}

TEST_F(PrintFrameTest, DrawCodesOutsideTheThirtySixDrawNothing) {
    for (const char* record : {"619000000100.0000100.00", "600000000100.0000100.00", "6", "", "6 1", "61.5000000"})
        EXPECT_TRUE(Draw(record).empty()) << record;
    for (int code : DrawCodes()) {
        EXPECT_NE(PartPrintRoutineOf(code), nullptr) << code;
        EXPECT_FALSE(Draw(Record(1, code)).empty()) << code;
    }
    for (int code : {0, 10, 15, 19, 29, 35, 45, 59, 69, 70}) EXPECT_EQ(PartPrintRoutineOf(code), nullptr) << code;
}

// The colours every call of a record may use: its group's triple from one set.
std::set<Color> Triple(int circuit, int kind, int set) {
    const int group = (circuit == 0 ? 10 : 60) + kind;
    return {DistinctColor(set, group, 1), DistinctColor(set, group, 2), DistinctColor(set, group, 3)};
}

TEST_F(PrintFrameTest, CircuitDigitAndColourSetChooseTheColoursAndTheSizes) {
    for (int code : DrawCodes()) {
        SCOPED_TRACE(code);
        const int kind = code / 10;
        const std::string jr = Record(1, code);
        for (int set : {0, 1}) {
            for (int flag : set == 0 ? std::vector<int>{0} : std::vector<int>{1, -1, 7}) {
                const auto calls = Draw(jr, 0, 0, 1, flag);
                const auto allowed = Triple(1, kind, set);
                for (const Call& c : calls) ASSERT_TRUE(allowed.count(c.color)) << std::hex << c.color;
            }
        }
        const auto oval = Draw(Record(0, code), 0, 0, 1, 1);
        for (const Call& c : oval) ASSERT_TRUE(Triple(0, kind, 1).count(c.color));
        // Any first character but "1" draws Jr: the same primitives as "6".
        std::string other = jr;
        for (char first : {'3', '0', 'x'}) {
            other[0] = first;
            EXPECT_EQ(Draw(other), Draw(jr)) << first;
        }
        EXPECT_NE(Draw(Record(0, code)), Draw(jr));
    }
}

TEST_F(PrintFrameTest, EveryCoordinateIsFiniteOnAnySizeTable) {
    std::vector<std::pair<const char*, std::function<void()>>> tables{
        {"distinct", [] {}},
        {"empty", [] { PartsSizeParse({}); }},
        {"shipped", [] { LoadShipped(); }},
    };
    for (auto& [name, load] : tables) {
        load();
        for (int circuit : {0, 1})
            for (int code : DrawCodes())
                for (int screen : {0, 1})
                    for (const Call& c : Draw(Record(circuit, code, 3.5f, -2.25f), 0.75f, 1.25f, 0.3f, 1, screen)) {
                        ASSERT_TRUE(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) &&
                                    std::isfinite(c.y2) && std::isfinite(c.start) && std::isfinite(c.end))
                            << name << " " << code << " circuit " << circuit;
                    }
    }
}

TEST_F(PrintFrameTest, AScaleOrDivisorThatIsNotPositiveDrawsNothing) {
    for (int code : DrawCodes()) {
        for (float scale : {0.0f, -0.5f, NAN, INFINITY}) EXPECT_TRUE(Draw(Record(1, code), 1, 1, scale).empty()) << code;
        EXPECT_TRUE(Draw(Record(1, code), NAN, 0).empty());
    }
    PrinterTwipsX = 0;
    EXPECT_TRUE(Draw(Record(1, 11)).empty());
    EXPECT_FALSE(Draw(Record(1, 11), 0, 0, 1, 1, 1).empty());   // the screen's divisors are fine
    ScreenTwipsY = -3;
    EXPECT_TRUE(Draw(Record(1, 11), 0, 0, 1, 1, 1).empty());
}

TEST_F(PrintFrameTest, OriginOffsetsMoveADrawingOnlyAlongTheirOwnAxis) {
    // Real sizes, so that no part of a shape lies left of or above the target, where its columns
    // would be skipped.
    LoadShipped();
    // Two target centimetres are 576 printer pixels, a whole number, so every walk keeps
    // its steps, and an even number of whole centimetres, so the curves' outer edge ends (rounded
    // half to even in whole centimetres) move with the rest.
    for (int circuit : {0, 1}) {
        for (int code : DrawCodes()) {
            SCOPED_TRACE(code);
            const std::string r = Record(circuit, code, 50, 60);   // clear of the target's left and top
            // At half scale the largest shape stays well inside the recording target.
            const auto base = Draw(r, 0, 0, 0.5f);
            const auto right = Draw(r, 2, 0, 0.5f);
            const auto down = Draw(r, 0, 2, 0.5f);
            ASSERT_EQ(base.size(), right.size());
            ASSERT_EQ(base.size(), down.size());
            for (size_t i = 0; i < base.size(); ++i) {
                SCOPED_TRACE(i);
                const Call &b = base[i], &x = right[i], &y = down[i];
                const bool arc = b.op == Op::Arc;
                ASSERT_EQ(b.op, x.op);
                ASSERT_EQ(b.color, x.color);
                EXPECT_NEAR(x.x1 - b.x1, 576, 1e-3);
                EXPECT_NEAR(x.y1, b.y1, 1e-6);
                EXPECT_NEAR(x.x2 - b.x2, arc ? 0 : 576, 1e-6);
                EXPECT_NEAR(x.y2, b.y2, 1e-6);
                EXPECT_NEAR(y.x1, b.x1, 1e-6);
                EXPECT_NEAR(y.y1 - b.y1, 576, 1e-6);
                EXPECT_NEAR(y.x2, b.x2, 1e-6);
                EXPECT_NEAR(y.y2 - b.y2, arc ? 0 : 576, 1e-6);
            }
        }
    }
}

TEST_F(PrintFrameTest, EndAndTierDigitsChangeNothing) {
    for (int code : DrawCodes()) {
        const auto plain = Draw(Record(1, code, 4, 5));
        EXPECT_EQ(Draw(Record(1, code, 4, 5, 1, 0)), plain) << code;
        EXPECT_EQ(Draw(Record(1, code, 4, 5, 0, 7)), plain) << code;
    }
}

TEST_F(PrintFrameTest, TheDispatcherPassesItsArgumentsThrough) {
    for (int code : DrawCodes()) {
        RecordingPrintTarget direct;
        const std::string r = Record(0, code, 1.5f, 2.5f);
        PartPrintRoutineOf(code)(direct, 1, r, 0.5f, 0.25f, 0.4f, 0);
        EXPECT_EQ(Draw(r, 0.5f, 0.25f, 0.4f, 0, 1), direct.calls) << code;
    }
    // A routine draws its own shape whatever the record's code says.
    RecordingPrintTarget t;
    StraightPrint11(t, 0, Record(1, 61), 0, 0, 1, 1);
    EXPECT_EQ(t.calls, Draw(Record(1, 11)));
}

}  // namespace
}  // namespace print_test
