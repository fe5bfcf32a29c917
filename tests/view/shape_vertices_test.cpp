// The vertices of every straight, curve and bank shape of both circuits, recorded on a
// recording device context and compared with the shapes' formulas written out here once more,
// on a part-size fixture whose entries are all distinct.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>

#include "sheet/sheets.h"
#include "catalogue/colors.h"
#include "platform/screen.h"
#include "platform/gdi.h"
#include "shape_support.h"
#include "view/draw_frame.h"

using namespace shapes_test;
using Op = RecordingDC::Op;

namespace {

// One recorded call as the drawing should make it. The expected lists hold these in drawing order,
// because the test compares call i with entry i, so a right shape drawn in the wrong order fails
// too.
struct Expected {
    Op op;
    std::vector<POINTAPI> points;
    Color pen;
    std::optional<Color> brush;   // nullopt: the target's own hollow brush
};

struct Colors {
    Color border, parts1, parts2;
};

// One placed part together with all that its formulas need: anchor in cm, circuit column c,
// colours and pixel rules. The sizes are not copied in: S reads PartsSize when called, so the
// fixture's sizes must be loaded before expectations are built.
struct Shape {
    float X, Y, scale;
    int c;
    Colors col;
    Pixels p;
    // Entry i of a size row. The formulas here use row 1 for straights, 2 for curves and 6 for
    // banks; in rows 1 and 6 entry 1 is the length and entry 2 the width.
    float S(int i, int row) const { return PartsSize[i][row][c]; }
};

// Lane offsets start at entry 3, so ending at 6 gives Oval four lane lines and ending at 8 gives
// Jr six.
int LaneLast(int c) { return c == 0 ? 6 : 8; }

// Straight and bank bodies share their corners (straights along X / Y / down-right / up-right).
std::vector<POINTAPI> Body(const Shape& s, int form, double L, double W) {
    // On the diagonals two corners are rounded freely, and each neighbour takes its y from the
    // difference in x, which keeps the long edges at exactly 45 degrees in pixels. With x0 = 10
    // and x1 = 31, y1 is y0 + 21, whatever rounding Y + a would have given. This holds for equal
    // twips on both axes.
    const auto& p = s.p;
    const double X = s.X, Y = s.Y;
    switch (form) {
        case 1: return {{p.px(X), p.py(Y)}, {p.px(X + L), p.py(Y)}, {p.px(X + L), p.py(Y + W)}, {p.px(X), p.py(Y + W)}};
        case 2: return {{p.px(X), p.py(Y)}, {p.px(X + W), p.py(Y)}, {p.px(X + W), p.py(Y + L)}, {p.px(X), p.py(Y + L)}};
        case 3: {
            const double a = Root2(L), b = Root2(W);
            const int x0 = p.px(X + b), y0 = p.py(Y), x1 = p.px(X + a + b), y1 = y0 + (x1 - x0);
            const int x2 = p.px(X + a), y2 = p.py(Y + a + b), x3 = p.px(X), y3 = y2 + (x3 - x2);
            return {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
        }
        default: {
            const double a = Root2(L), b = Root2(W);
            const int x0 = p.px(X + a), y0 = p.py(Y), x1 = p.px(X + a + b), y1 = y0 + (x1 - x0);
            const int x2 = p.px(X + b), y2 = p.py(Y + a + b), x3 = p.px(X), y3 = y2 + (x3 - x2);
            return {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
        }
    }
}

// Appends the lane lines of a straight or bank body, offset across the width by entries 3 and up.
// Lines along an axis round to the nearest pixel, while the diagonal ones round down, so px and fx
// must not be exchanged here.
void Lanes(const Shape& s, int form, int row, std::vector<Expected>& out) {
    const auto& p = s.p;
    const double X = s.X, Y = s.Y, L = s.S(1, row), W = s.S(2, row);
    for (int i = 3; i <= LaneLast(s.c); ++i) {
        const double Si = s.S(i, row);
        POINTAPI a, e;
        switch (form) {
            case 1: a = {p.px(X), p.py(Y + Si)}; e = {p.px(X + L), p.py(Y + Si)}; break;
            case 2: a = {p.px(X + Si), p.py(Y)}; e = {p.px(X + Si), p.py(Y + L)}; break;
            case 3: {
                const double la = Root2(L), b = Root2(W), si = Root2(Si);
                // The offset is measured back from the corner at X + b, so a larger entry moves
                // the line left and down, across the band.
                const int h = p.fx(X + b - si), t = p.fy(Y + si), ex = p.fx(X + la + b - si);
                a = {h, t};
                e = {ex, t + (ex - h)};
                break;
            }
            default: {
                const double la = Root2(L), si = Root2(Si);
                const int h = p.fx(X + la + si), t = p.fy(Y + si);
                a = {h, t};
                // Both branches end on the same pixel diagonal, where x + y equals h + t; they
                // differ in which coordinate is rounded. Entry 4 rounds y down and derives x, the
                // others do the reverse. With h = 50 and t = 10, A = 20 gives (20, 40), but G = 41
                // gives (19, 41).
                if (i != 4) {
                    const int A = p.fx(X + si);
                    e = {A, t + (h - A)};
                } else {
                    const int G = p.fy(Y + la + si);
                    e = {h + t - G, G};
                }
            }
        }
        // A lane line is recorded as two calls of one point each, made with the border pen while
        // the hollow brush is selected.
        out.push_back({Op::MoveTo, {a}, s.col.border, std::nullopt});
        out.push_back({Op::LineTo, {e}, s.col.border, std::nullopt});
    }
}

std::vector<Expected> StraightExpected(const Shape& s, int d) {
    std::vector<Expected> out;
    out.push_back({Op::Polygon, Body(s, d, s.S(1, 1), s.S(2, 1)), s.col.border, s.col.parts1});
    Lanes(s, d, 1, out);
    return out;
}

// The direction triangle of a bank. Directions d and d + 4 share the two base points at half the
// length and differ in the tip, which is the middle of one end edge or of the opposite one. Unlike
// the body's diagonal corners, each coordinate here is rounded on its own.
std::vector<POINTAPI> Arrow(const Shape& s, int d) {
    const auto& p = s.p;
    const double X = s.X, Y = s.Y, L = s.S(1, 6), W = s.S(2, 6);
    const double l = Root2(L), w = Root2(W), hl = Root2(L / 2), hw = Root2(W / 2);
    switch (d) {
        case 1: return {{p.px(X + L / 2), p.py(Y)}, {p.px(X + L), p.py(Y + W / 2)}, {p.px(X + L / 2), p.py(Y + W)}};
        case 5: return {{p.px(X + L / 2), p.py(Y)}, {p.px(X), p.py(Y + W / 2)}, {p.px(X + L / 2), p.py(Y + W)}};
        case 2: return {{p.px(X), p.py(Y + L / 2)}, {p.px(X + W / 2), p.py(Y + L)}, {p.px(X + W), p.py(Y + L / 2)}};
        case 6: return {{p.px(X), p.py(Y + L / 2)}, {p.px(X + W / 2), p.py(Y)}, {p.px(X + W), p.py(Y + L / 2)}};
        case 3: return {{p.px(X + w + hl), p.py(Y + hl)}, {p.px(X + l + w - hw), p.py(Y + l + hw)}, {p.px(X + hl), p.py(Y + w + hl)}};
        case 7: return {{p.px(X + w + hl), p.py(Y + hl)}, {p.px(X + hw), p.py(Y + hw)}, {p.px(X + hl), p.py(Y + w + hl)}};
        case 4: return {{p.px(X + hl), p.py(Y + hl)}, {p.px(X + l + hw), p.py(Y + hw)}, {p.px(X + hl + w), p.py(Y + w + hl)}};
        default: return {{p.px(X + hl), p.py(Y + hl)}, {p.px(X + hw), p.py(Y + l + hw)}, {p.px(X + hl + w), p.py(Y + w + hl)}};
    }
}

std::vector<Expected> BankExpected(const Shape& s, int d) {
    // Directions 5 to 8 reuse the bodies of 1 to 4: 5 gives form 1 and 8 gives form 4. Just the
    // arrow still depends on d itself.
    const int form = (d - 1) % 4 + 1;
    const auto body = Body(s, form, s.S(1, 6), s.S(2, 6));
    std::vector<Expected> out;
    // The order matters: filled body, arrow on top, then the body's outline again without a fill,
    // so that the border covers the arrow's edges and the arrow stays visible. Lane calls
    // therefore start at index 3, which later tests rely on.
    out.push_back({Op::Polygon, body, s.col.parts1, s.col.parts1});
    out.push_back({Op::Polygon, Arrow(s, d), s.col.parts2, s.col.parts2});
    out.push_back({Op::Polygon, body, s.col.border, std::nullopt});
    Lanes(s, form, 6, out);
    return out;
}

// Curves, from the screen angles of each direction: the point at screen angle t and radius R
// lies at (Xc + R cos t, Yc - R sin t); at multiples of 45 degrees it is formed from R and
// R / sqrt 2 alone.
struct CurveRow {
    // These offsets put the top left corner of the box around the whole sector, from the centre
    // out to R1, on the anchor. Direction 4 spans 135 to 180 degrees, so its centre lies R1 to the
    // right and R1 / sqrt 2 down.
    int centreX, centreY;    // 0: none, 1: R1 / sqrt 2, 2: R1
    // The order may fall or rise, and the sign of the step follows from it; the arc angles below
    // are kept ascending instead.
    double first, last;      // screen angles of vertex 0 (and 31) and of vertex 15 (and 16)
    double arcLo, arcHi;     // the sector's screen angles
};
const CurveRow kCurveRows[8] = {
    {0, 1, 45, 0, 0, 45},     {0, 2, 90, 45, 45, 90},   {1, 2, 90, 135, 90, 135},  {2, 1, 135, 180, 135, 180},
    {2, 0, 225, 180, 180, 225}, {1, 0, 270, 225, 225, 270}, {0, 0, 270, 315, 270, 315}, {0, 0, 315, 360, 315, 360},
};

POINTAPI CurvePoint(const Shape& s, int xc, int yc, double R, double t) {
    const double a = Root2(R);
    double x, y;
    const int t45 = static_cast<int>(t);
    // The table avoids the tiny errors of sine and cosine at these angles, which could tip a
    // coordinate across a rounding boundary. The remainder by 8 maps 360 degrees, used by
    // direction 8, to entry 0.
    if (t == t45 && t45 % 45 == 0) {
        const double dx[8] = {R, a, 0, -a, -R, -a, 0, a};
        const double dy[8] = {0, -a, -R, -a, 0, a, R, a};
        x = xc + dx[(t45 / 45) % 8];
        y = yc + dy[(t45 / 45) % 8];
    } else {
        const double rad = t * 3.14159265358979 / 180;
        x = xc + R * std::cos(rad);
        y = yc - R * std::sin(rad);
    }
    return {s.p.px(x), s.p.py(y)};
}

// Builds a ring sector of 32 vertices, out along radius R1 and back along RK, followed by one arc
// for each radius entry in use.
std::vector<Expected> CurveExpected(const Shape& s, int d) {
    const CurveRow& row = kCurveRows[d - 1];
    const int K = s.c == 0 ? 7 : 9;
    const double R1 = s.S(1, 2), RK = s.S(K, 2);
    const double off[3] = {0, Root2(R1), R1};
    // The centre is rounded to whole centimetres before any scaling, halves going to the even
    // number, so a curve can shift against its anchor by up to half a centimetre.
    const int xc = static_cast<int>(std::nearbyint(s.X + off[row.centreX]));
    const int yc = static_cast<int>(std::nearbyint(s.Y + off[row.centreY]));
    // The span is divided by 16 although vertex 15 already closes it, so the last gap is twice as
    // wide. From 45 to 0 degrees, vertex 14 lies at 5.625 and vertex 15 at 0.
    const double step = (row.last - row.first) / 16;   // +-2.8125 degrees
    std::vector<POINTAPI> poly(32);
    poly[0] = CurvePoint(s, xc, yc, R1, row.first);
    for (int j = 1; j <= 14; ++j) poly[j] = CurvePoint(s, xc, yc, R1, row.first + step * j);
    poly[15] = CurvePoint(s, xc, yc, R1, row.last);
    poly[16] = CurvePoint(s, xc, yc, RK, row.last);
    // Counting from j - 15 makes vertex j share its angle with vertex 31 - j: 17 faces 14 and 30
    // faces 1, so the double gap falls at the same end on both edges.
    for (int j = 17; j <= 30; ++j) poly[j] = CurvePoint(s, xc, yc, RK, row.last - step * (j - 15));
    poly[31] = CurvePoint(s, xc, yc, RK, row.first);
    std::vector<Expected> out;
    out.push_back({Op::Polygon, poly, s.col.border, s.col.parts1});
    // Entry 2 is not a radius drawn here. Oval stops after entry 7 with six arcs, Jr after entry 9
    // with eight.
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9}) {
        if (i > K) break;
        const double R = s.S(i, 2);
        // The points are the two corners of the circle's box, then the start and end. GDI runs
        // arcs counterclockwise by default, which is the direction of growing screen angle, so the
        // lower angle comes first.
        out.push_back({Op::Arc,
                       {{s.p.px(xc - R), s.p.py(yc - R)},
                        {s.p.px(xc + R), s.p.py(yc + R)},
                        CurvePoint(s, xc, yc, R, row.arcLo),
                        CurvePoint(s, xc, yc, R, row.arcHi)},
                       s.col.border,
                       s.col.parts1});
    }
    return out;
}

std::vector<Expected> ExpectedCalls(const Shape& s, int code) {
    switch (code / 10) {
        case 1: return StraightExpected(s, code % 10);
        case 2: return CurveExpected(s, code % 10);
        default: return BankExpected(s, code % 10);
    }
}

// Comparing the points as text makes a failed expectation print the whole list of coordinates.
std::string Text(const std::vector<POINTAPI>& pts) {
    std::ostringstream o;
    for (const auto& p : pts) o << "(" << p.x << "," << p.y << ")";
    return o.str();
}

class ShapeVertices : public ::testing::Test {
protected:
    void SetUp() override {
        DrawingSetUp();
        // Three colours of their own for every group, so that each pen and brush shows.
        for (int group : kPartGroupList)
            for (int index = 1; index <= 3; ++index) ColorFileValueSet(0, group, index, RGB(group, index, 7 * index));
    }
    // The colours set above are shared program state, so the defaults are put back for the tests
    // that follow.
    void TearDown() override { ColorDefaultSet(); }
};

// Anchors and scales with fractional pixel places, halves of centimetres included.
struct Placement {
    float x, y, scale;
};
const Placement kPlacements[] = {{0, 0, 0.1f}, {12.5f, 13.5f, 0.07f}, {100, 50, 0.23f}, {37.25f, 81.75f, 0.05f}, {3.33f, 7.77f, 1.0f}};

}  // namespace

// Runs 2 circuits by 20 codes by 5 placements, 200 drawings, and checks operation, points, pen and
// brush of each call.
TEST_F(ShapeVertices, EveryStraightCurveAndBankOfBothCircuitsMatchesItsFormulas) {
    for (int c : {0, 1}) {
        for (int code : OwnDrawCodes()) {
            // Circuit and kind together give the colour group: Oval curves use 12, Jr banks 66.
            const int group = (c == 0 ? 10 : 60) + code / 10;
            const Colors col{BorderColorGet(group, 0), Parts1ColorGet(group, 0), Parts2ColorGet(group, 0)};
            // The pens tell the three colours apart only when they differ.
            ASSERT_NE(col.border, col.parts1);
            ASSERT_NE(col.border, col.parts2);
            ASSERT_NE(col.parts1, col.parts2);
            for (const auto& pl : kPlacements) {
                const std::string record = ShapeRecord(c, code, pl.x, pl.y);
                SCOPED_TRACE(record + " scale " + std::to_string(pl.scale));
                RecordingDC dc;
                PartsDraw(&dc, record, pl.scale, 0, 0, 0);
                // The anchor is read back from the record rather than taken from pl, so a value
                // changed by being written as text, such as 3.33f, is the same on both sides.
                const Shape s{RecordX(record), RecordY(record), pl.scale, c, col, Pixels{576 * pl.scale}};
                const auto expected = ExpectedCalls(s, code);
                // This has to stop the test, since the loop indexes dc.calls by the expected
                // count.
                ASSERT_EQ(dc.calls.size(), expected.size());
                for (size_t i = 0; i < expected.size(); ++i) {
                    SCOPED_TRACE("call " + std::to_string(i));
                    const auto& got = dc.calls[i];
                    EXPECT_EQ(got.op, expected[i].op);
                    EXPECT_EQ(Text(got.points), Text(expected[i].points));
                    EXPECT_EQ(got.pen.color, expected[i].pen);
                    if (expected[i].brush) {
                        EXPECT_FALSE(got.brush.hollow);
                        EXPECT_EQ(got.brush.color, *expected[i].brush);
                    } else {
                        EXPECT_TRUE(got.brush.hollow);
                    }
                }
            }
        }
    }
}

// 10 + 5.5 and 20 - 3.25 give 15.5 and 16.75, all exact as floats, so the points must agree to the
// pixel.
TEST_F(ShapeVertices, OffsetsAreAddedToTheRecordsAnchor) {
    RecordingDC moved, placed;
    PartsDraw(&moved, ShapeRecord(1, 63, 10, 20), 0.1f, 0, 5.5f, -3.25f);
    PartsDraw(&placed, ShapeRecord(1, 63, 15.5f, 16.75f), 0.1f, 0, 0, 0);
    ASSERT_EQ(moved.calls.size(), placed.calls.size());
    for (size_t i = 0; i < moved.calls.size(); ++i) EXPECT_EQ(moved.calls[i].points, placed.calls[i].points);
}

TEST_F(ShapeVertices, FirstCharacterChoosesTheCircuitColumn) {
    // "6" Jr: six lane lines; "1" and any other digit Oval: four.
    auto lanes = [](const std::string& record) {
        RecordingDC dc;
        PartsDraw(&dc, record, 0.1f, 0, 0, 0);
        int n = 0;
        // Each lane line begins with one MoveTo, and bodies and arrows use none, so counting them
        // counts the lines.
        for (const auto& call : dc.calls) n += call.op == Op::MoveTo;
        return n;
    };
    EXPECT_EQ(lanes("61100" + CoordText(0) + CoordText(0)), 6);
    EXPECT_EQ(lanes("11100" + CoordText(0) + CoordText(0)), 4);
    EXPECT_EQ(lanes("31100" + CoordText(0) + CoordText(0)), 4);
    EXPECT_EQ(lanes("66100" + CoordText(0) + CoordText(0)), 6);
}

TEST_F(ShapeVertices, BankOutlineUsesTheBodysCornersNotTheArrows) {
    for (int code : {61, 62, 63, 64, 65, 66, 67, 68}) {
        RecordingDC dc;
        PartsDraw(&dc, ShapeRecord(1, code, 4.5f, 6.25f), 0.13f, 0, 0, 0);
        ASSERT_GE(dc.calls.size(), 3u);
        EXPECT_EQ(dc.calls[2].points, dc.calls[0].points) << code;
        EXPECT_EQ(dc.calls[2].points.size(), 4u);
    }
}

TEST_F(ShapeVertices, CurveCentreRoundsHalfToEven) {
    // Code 21 keeps X: 12.5 gives the centre 12, 13.5 gives 14 (outer edge at 0 degrees = Xc + R1).
    const float r1 = PartsSize[1][2][1];
    // At scale 1 a centimetre is 576 / 15 = 38.4 pixels, so a centre rounded the wrong way would
    // miss by about 38 pixels.
    for (auto [x, centre] : {std::pair{12.5f, 12}, std::pair{13.5f, 14}}) {
        RecordingDC dc;
        PartsDraw(&dc, ShapeRecord(1, 21, x, 0), 1.0f, 0, 0, 0);
        const Pixels p{576.0f};
        EXPECT_EQ(dc.calls[0].points[15].x, p.px(centre + static_cast<double>(r1))) << x;
    }
}

TEST_F(ShapeVertices, ZeroTwipsPerPixelDrawsAsOneInsteadOfDividingByZero) {
    RecordingDC fine, one;
    SetScreenTwips(0.3f, 0.3f);   // a screen so fine that its twips per pixel round to 0
    PartsDraw(&fine, ShapeRecord(1, 13, 1, 2), 0.01f, 0, 0, 0);
    EXPECT_EQ(ScreenTwipsX, 1);
    EXPECT_EQ(ScreenTwipsY, 1);
    SetScreenTwips(1, 1);
    PartsDraw(&one, ShapeRecord(1, 13, 1, 2), 0.01f, 0, 0, 0);
    // The twips are global. They return to 15, the default that Pixels assumes, before an ASSERT
    // can leave the test early.
    SetScreenTwips(15, 15);
    ASSERT_EQ(fine.calls.size(), one.calls.size());
    for (size_t i = 0; i < one.calls.size(); ++i) EXPECT_EQ(fine.calls[i].points, one.calls[i].points);
}

TEST_F(ShapeVertices, UnequalTwipsKeepAxisLinesStraight) {
    // x always divides by the horizontal twips, y by the vertical ones.
    SetScreenTwips(15, 12);
    RecordingDC dc;
    PartsDraw(&dc, ShapeRecord(1, 62, 10, 10), 0.1f, 0, 0, 0);
    SetScreenTwips(15, 15);
    // With these divisors 10 cm comes to 38 pixels in x (38.4 rounded) but 48 in y, so exchanged
    // axes would show.
    const Pixels p{57.6f, 15, 12};
    const float s3 = PartsSize[3][6][1], L = PartsSize[1][6][1];
    ASSERT_GE(dc.calls.size(), 5u);
    // Calls 3 and 4 are the MoveTo and LineTo of the first lane line; sharing one x keeps it
    // vertical.
    EXPECT_EQ(dc.calls[3].points[0], (POINTAPI{p.px(10.0 + s3), p.py(10)}));
    EXPECT_EQ(dc.calls[4].points[0], (POINTAPI{p.px(10.0 + s3), p.py(10.0 + L)}));
}
