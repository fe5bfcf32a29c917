// Pixels of the drawn shapes: unknown draw codes, lane-line counts, exact 45-degree edges, the
// device context restored after every part with no GDI object left behind, and the two entry
// points giving the same pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "platform/gdi.h"
#include "platform/picture.h"
#include "shape_support.h"
#include "view/draw_frame.h"

using namespace shapes_test;

namespace {

constexpr Color kWhite = 0xFFFFFF;
// The three colours differ from each other and from white, so a single pixel tells which part of
// the shape was painted there.
constexpr Color kBorder = RGB(10, 20, 30);
constexpr Color kParts1 = RGB(200, 180, 40);
constexpr Color kParts2 = RGB(40, 90, 220);

// Keep pixels declared ahead of dc: members are initialised in declaration order, and dc is given
// the buffer's address. Inside the initialisers w and h are the parameters, as the members of that
// name are set last.
struct Canvas {
    explicit Canvas(int w = 700, int h = 700) : pixels(static_cast<size_t>(w) * h, kWhite), dc(pixels.data(), w, h), w(w), h(h) {}
    Color At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? kWhite : pixels[static_cast<size_t>(y) * w + x]; }
    std::vector<uint32_t> pixels;
    RasterDC dc;
    int w, h;
};

// Draws a record with the test colours (PartPictureDraw's three given colours).
void DrawInto(PictureBox& picture, const std::string& record, float scale) {
    PartPictureDraw(picture, record, scale, kBorder, kParts1, kParts2);
}

// Runs of pixels of the colour along a row from x0 to x1, or a column from y0 to y1.
int RunsInRow(const PictureBox& pic, int y, int x0, int x1, Color c) {
    // A run is counted where the colour begins, so a line several pixels thick counts once, while
    // two lines that touch count as one. Both ends of the range are included.
    int runs = 0;
    bool in = false;
    for (int x = x0; x <= x1; ++x) {
        const bool hit = pic.Point(static_cast<float>(x), static_cast<float>(y)) == c;
        runs += hit && !in;
        in = hit;
    }
    return runs;
}
int RunsInColumn(const PictureBox& pic, int x, int y0, int y1, Color c) {
    int runs = 0;
    bool in = false;
    for (int y = y0; y <= y1; ++y) {
        const bool hit = pic.Point(static_cast<float>(x), static_cast<float>(y)) == c;
        runs += hit && !in;
        in = hit;
    }
    return runs;
}

// The pixels are copied, so later drawing on the picture leaves an earlier snapshot unchanged.
std::vector<uint32_t> Snapshot(const PictureBox& pic) {
    return {pic.Pixels(), pic.Pixels() + static_cast<size_t>(pic.PixelWidth()) * pic.PixelHeight()};
}

class ShapeRaster : public ::testing::Test {
protected:
    void SetUp() override {
        DrawingSetUp();
        // The tests read the picture through Point with pixel positions, so its scale mode has to
        // be pixels.
        picture.ScaleMode = vbPixels;
        picture.SetBackColor(kWhite);
        picture.Cls();
    }
    PictureBox picture{700, 700};
};

}  // namespace

TEST_F(ShapeRaster, UnknownDrawCodesLeaveTheImageAndTheObjectsAsTheyWere) {
    const int before = GdiObjectCount();
    const auto blank = Snapshot(picture);
    // The second and third characters form the draw code: "61500" asks for code 15 and "66900" for
    // 69, while "6A100" has a letter where a digit belongs.
    for (const std::string head : {"61500", "62900", "66900", "11900", "17100", "10100", "13500", "14900", "6A100"}) {
        const std::string record = head + CoordText(10) + CoordText(10);
        DrawInto(picture, record, 0.2f);
        RecordingDC rec;
        PartsDraw(&rec, record, 0.2f, 0, 0, 0);
        // An empty call list is stricter than an unchanged image, as it also rules out drawing
        // that leaves no visible trace.
        EXPECT_TRUE(rec.calls.empty()) << head;
        EXPECT_EQ(GdiObjectCount(), before) << head;
    }
    // The picture is not cleared between records, so the single comparison below covers the
    // drawing of the whole list and of the empty record.
    DrawInto(picture, "", 0.2f);
    EXPECT_TRUE(Snapshot(picture) == blank);
}

TEST_F(ShapeRaster, LaneLinesPerCircuitOnStraightsAndBanks) {
    // Along a cut across the part: its two long edges and the lane lines, each one run of the
    // border colour (4 lane lines on Oval, 6 on Jr; the Oval entries 7 and 8 are not drawn).
    const float scale = 0.2f;
    // At this scale a centimetre is 115.2 twips or 7.68 pixels.
    const Pixels p{576 * scale};
    for (int c : {0, 1}) {
        const int lanes = c == 0 ? 4 : 6;
        for (int code : {11, 12, 61, 62, 65, 66}) {
            picture.Cls();
            const float X = 5, Y = 5;
            DrawInto(picture, ShapeRecord(c, code, X, Y), scale);
            const int row = code / 10 == 1 ? 1 : 6;
            const float L = PartsSize[1][row][c];
            // A quarter of the way along: on banks away from the arrow's apex on either twin.
            if (code % 10 == 1 || code % 10 == 5) {
                // Codes ending in 1 or 5 run along x, so the cut across them is a column; those
                // ending in 2 or 6 run along y and are cut by a row. Expected are 4 + 2 = 6 runs
                // for c = 0 and 6 + 2 = 8 for c = 1.
                const int x = p.px(X + L / 4);
                EXPECT_EQ(RunsInColumn(picture, x, 0, 699, kBorder), lanes + 2) << code << " c " << c;
            } else {
                const int y = p.py(Y + L / 4);
                EXPECT_EQ(RunsInRow(picture, y, 0, 699, kBorder), lanes + 2) << code << " c " << c;
            }
        }
        for (int code : {13, 14, 63, 64, 67, 68}) {
            picture.Cls();
            DrawInto(picture, ShapeRecord(c, code, 5, 5), scale);
            // The middle row of the bounding square crosses both long sides and every lane.
            const int row = code / 10 == 1 ? 1 : 6;
            // The bounding square's side is what the length and the width each take at 45 degrees,
            // added together.
            const double side = Root2(PartsSize[1][row][c]) + Root2(PartsSize[2][row][c]);
            EXPECT_EQ(RunsInRow(picture, p.py(5 + side / 2), 0, 699, kBorder), lanes + 2) << code << " c " << c;
        }
    }
}

TEST_F(ShapeRaster, CurvesDrawAnArcPerEdgeAndLaneLine) {
    // Code 21 just above its centre's row: outer edge, lane lines, inner edge, one run each.
    const float scale = 0.2f;
    const Pixels p{576 * scale};
    for (int c : {0, 1}) {
        picture.Cls();
        DrawInto(picture, ShapeRecord(c, 21, 2, 2), scale);
        const double r1 = PartsSize[1][2][c];
        // The centre lies the outer radius times sin 45 below the anchor, here rounded to a whole
        // centimetre.
        const int xc = 2, yc = static_cast<int>(std::nearbyint(2 + Root2(r1)));
        // The cut is three pixels above the centre's row because the curve's straight end lies
        // along that row and would join the separate arcs into one long run. The counts are the
        // lane lines plus two edges.
        EXPECT_EQ(RunsInRow(picture, p.py(yc) - 3, p.px(xc), 699, kBorder), c == 0 ? 6 : 8) << c;
    }
}

TEST_F(ShapeRaster, DiagonalEdgesAndLaneLinesAreExact45DegreeLines) {
    // These scales put corners between pixels: 0.07 gives 2.688 pixels a centimetre. Ends rounded
    // separately could then differ by a pixel in x or y, and the line would no longer be at 45
    // degrees.
    for (float scale : {0.07f, 0.1f, 0.13f, 0.19f}) {
        for (int c : {0, 1}) {
            for (int code : {13, 14, 63, 64, 67, 68}) {
                const std::string record = ShapeRecord(c, code, 3.75f, 2.25f);
                SCOPED_TRACE(record + " scale " + std::to_string(scale));
                // The same record is drawn twice: the recorder gives the end points passed to the
                // device context, and the picture shows which pixels were really painted between
                // them.
                RecordingDC rec;
                PartsDraw(&rec, record, scale, 0, 0, 0);
                picture.Cls();
                DrawInto(picture, record, scale);
                // The outline is the first polygon of a straight and the third of a bank.
                const auto& body = rec.calls[code / 10 == 1 ? 0 : 2].points;
                // This has to stop the test, since the corners are read by index right after.
                ASSERT_EQ(body.size(), 4u);
                for (auto [from, to] : {std::pair{0, 1}, std::pair{2, 3}}) {
                    const POINTAPI a = body[from < to ? from : to], b = body[to];
                    // The ends are put in order from left to right, so that the walk below can go
                    // one pixel right and one down at each step. Both end pixels are included.
                    const POINTAPI s = a.x < b.x ? a : b, e = a.x < b.x ? b : a;
                    EXPECT_EQ(e.y - s.y, e.x - s.x);
                    for (int i = 0; i <= e.x - s.x; ++i)
                        ASSERT_EQ(picture.Point(float(s.x + i), float(s.y + i)), kBorder) << "edge " << from << " step " << i;
                }
                int lanes = 0;
                for (size_t i = 0; i + 1 < rec.calls.size(); ++i) {
                    // A lane line is a MoveTo with its start, and the next call holds its end. The
                    // loop therefore stops one short of the last call.
                    if (rec.calls[i].op != RecordingDC::Op::MoveTo) continue;
                    ++lanes;
                    const POINTAPI s = rec.calls[i].points[0], e = rec.calls[i + 1].points[0];
                    const int dx = e.x - s.x, dy = e.y - s.y;
                    EXPECT_EQ(std::abs(dx), std::abs(dy));
                    // Lane lines may run either way along a diagonal, so each axis has its own
                    // step: dx = -5, dy = 5 walks left and down for five pixels, j = 0 to 4.
                    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
                    for (int j = 0; j < std::abs(dx); ++j)   // the end pixel is left out
                        ASSERT_EQ(picture.Point(float(s.x + sx * j), float(s.y + sy * j)), kBorder) << "lane " << lanes << " step " << j;
                }
                // Without this count the test would pass even if no lane line had been recorded.
                EXPECT_EQ(lanes, c == 0 ? 4 : 6);
            }
        }
    }
}

TEST_F(ShapeRaster, PenAndBrushRestoredAndNoObjectLeftForEveryCode) {
    // The pen and brush are made for this test alone, so finding the same handles selected
    // afterwards shows that the drawing put them back.
    const HGDIOBJ pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    const HGDIOBJ brush = CreateSolidBrush(RGB(4, 5, 6));
    Canvas canvas;
    SelectObject(&canvas.dc, pen);
    SelectObject(&canvas.dc, brush);
    HDC pictureDC = picture.hDC();
    const HGDIOBJ picturePen = pictureDC->SelectedPen(), pictureBrush = pictureDC->SelectedBrush();
    // The count is taken after both objects exist, so they are part of the baseline and any
    // increase comes from the drawing.
    const int before = GdiObjectCount();
    std::vector<int> codes(AllDrawCodes().begin(), AllDrawCodes().end());
    // Unknown codes are added because the context must also be unchanged when nothing is drawn.
    codes.insert(codes.end(), {15, 29, 69});
    for (int c : {0, 1}) {
        for (int code : codes) {
            const std::string record = ShapeRecord(c, code, 4, 4);
            PartsDraw(&canvas.dc, record, 0.1f, 0, 0, 0);
            EXPECT_EQ(canvas.dc.SelectedPen(), pen) << code;
            EXPECT_EQ(canvas.dc.SelectedBrush(), brush) << code;
            DrawInto(picture, record, 0.1f);
            EXPECT_EQ(picture.hDC()->SelectedPen(), picturePen) << code;
            EXPECT_EQ(picture.hDC()->SelectedBrush(), pictureBrush) << code;
            EXPECT_EQ(GdiObjectCount(), before) << code;
        }
    }
    SelectObject(&canvas.dc, HollowBrush());
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(ShapeRaster, BothEntryPointsGiveTheSamePixels) {
    PictureBox other(700, 700);
    other.ScaleMode = vbPixels;
    other.SetBackColor(kWhite);
    for (int c : {0, 1}) {
        for (int code : AllDrawCodes()) {
            // The colour tables are indexed by a group made from the circuit and the first digit
            // of the draw code: code 13 gives 11 for c = 0, and code 61 gives 66 for c = 1.
            const int group = (c == 0 ? 10 : 60) + code / 10;
            const std::string record = ShapeRecord(c, code, 6.5f, 3.25f);
            picture.Cls();
            other.Cls();
            // The 1 passed here has to agree with the 1 given to the colour getters below;
            // otherwise the two pictures would be drawn in different colours.
            PartsDraw(picture.hDC(), record, 0.17f, 1, 0, 0);
            PartPictureDraw(other, record, 0.17f, BorderColorGet(group, 1), Parts1ColorGet(group, 1), Parts2ColorGet(group, 1));
            EXPECT_TRUE(Snapshot(picture) == Snapshot(other)) << code << " c " << c;
        }
    }
}

TEST_F(ShapeRaster, BankTwinsDifferOnlyInTheArrow) {
    PictureBox twin(700, 700);
    twin.ScaleMode = vbPixels;
    twin.SetBackColor(kWhite);
    const float scale = 0.2f;
    const Pixels p{576 * scale};
    for (int c : {0, 1}) {
        // The twin of a bank has a code higher by four, so 61 is paired with 65 and 64 with 68.
        for (int code : {61, 62, 63, 64}) {
            picture.Cls();
            twin.Cls();
            DrawInto(picture, ShapeRecord(c, code, 5, 5), scale);
            DrawInto(twin, ShapeRecord(c, code + 4, 5, 5, 1, 3), scale);
            int parts2Here = 0, parts2There = 0;
            for (int y = 0; y < 700; ++y) {
                for (int x = 0; x < 700; ++x) {
                    const Color a = picture.Point(float(x), float(y)), b = twin.Point(float(x), float(y));
                    parts2Here += a == kParts2;
                    parts2There += b == kParts2;
                    // Where the pictures differ, at least one must show the arrow's colour. A
                    // shifted outline or lane line would differ in other colours and stop the
                    // test.
                    if (a != b) {
                        ASSERT_TRUE(a == kParts2 || b == kParts2) << code << " at " << x << "," << y;
                    }
                }
            }
            // The arrow must cover a real area in the first picture. The next check then requires
            // the twin to have one too, so two pictures without arrows cannot pass as equal.
            EXPECT_GT(parts2Here, 100);
            EXPECT_EQ(parts2Here > 0, parts2There > 0);
        }
        // On 61 the arrow lies over the right half, on 65 over the left; the outline stays whole.
        const float L = PartsSize[1][6][c], W = PartsSize[2][6][c];
        // The sample points at 0.3 and 0.7 of the length mirror each other about the middle. The
        // arrow's colour must be at one and the body's at the other, and the two change places on
        // the twin.
        const int yMid = p.py(5 + W * 0.4);
        picture.Cls();
        DrawInto(picture, ShapeRecord(c, 61, 5, 5), scale);
        EXPECT_EQ(picture.Point(float(p.px(5 + L * 0.7)), float(yMid)), kParts2);
        EXPECT_EQ(picture.Point(float(p.px(5 + L * 0.3)), float(yMid)), kParts1);
        // Both long edges are followed from end to end, so a gap of even one pixel where the arrow
        // meets the outline is found.
        for (int x = p.px(5); x <= p.px(5 + L); ++x) {
            ASSERT_EQ(picture.Point(float(x), float(p.py(5))), kBorder) << x;
            ASSERT_EQ(picture.Point(float(x), float(p.py(5 + W))), kBorder) << x;
        }
        twin.Cls();
        DrawInto(twin, ShapeRecord(c, 65, 5, 5), scale);
        EXPECT_EQ(twin.Point(float(p.px(5 + L * 0.3)), float(yMid)), kParts2);
        EXPECT_EQ(twin.Point(float(p.px(5 + L * 0.7)), float(yMid)), kParts1);
    }
}
