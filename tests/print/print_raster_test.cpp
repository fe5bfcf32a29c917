// The print routines rasterised on a picture: every shape stays in its box, bank arrows lie in
// the half their direction names, shapes partly off a wide target fill what shows, and the lane
// changes are turned as the part is and lie within, and fill, what the screen draws of them.
#include <cmath>
#include <gtest/gtest.h>

#include "platform/picture.h"
#include "platform/print_target_qt.h"
#include "print_support.h"
#include "view/draw_frame.h"

namespace print_test {
namespace {

constexpr Color kWhite = 0xFFFFFF;

class PrintRaster : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        LoadShipped();
    }
};

struct Box {
    double x0, y0, x1, y1;   // cm from the anchor
};

// The box a shape stays in, from the anchor, in course centimetres.
Box ShapeBox(int code, int c) {
    auto S = [&](int i, int row) { return double(PartSize(i, row, c)); };
    const double r2 = std::sqrt(2.0);
    const int kind = code / 10, dir = code % 10;
    switch (kind) {
    case 1:
        if (dir == 1) return {0, 0, S(1, 1), S(2, 1)};
        if (dir == 2) return {0, 0, S(2, 1), S(1, 1)};
        return {0, 0, H(S(1, 1)) + H(S(2, 1)), H(S(1, 1)) + H(S(2, 1))};
    case 2: {
        const double R = S(1, 2), hR = H(R);
        const double cxs[8] = {0, 0, hR, R, R, hR, 0, 0}, cys[8] = {hR, R, R, hR, 0, 0, 0, 0};
        const double cx = cxs[dir - 1], cy = cys[dir - 1];
        Box b{cx, cy, cx, cy};
        for (int k : {dir - 1, dir}) {
            const double a = k * M_PI / 4, x = cx + R * std::cos(a), y = cy - R * std::sin(a);
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
        return b;
    }
    case 3:
        if (dir == 1) return {0, 0, S(1, 3), S(2, 3)};
        if (dir == 2) return {0, 0, S(2, 3), S(1, 3)};
        return {0, 0, (S(1, 3) + S(2, 3)) / r2, (S(1, 3) + S(2, 3)) / r2};
    case 4:
        if (dir == 1) return {0, 0, S(1, 4), S(2, 4)};
        if (dir == 2) return {0, 0, S(2, 4), S(1, 4)};
        return {0, 0, (S(1, 4) + S(2, 4)) / r2, (S(1, 4) + S(2, 4)) / r2};
    case 5: {
        const double S0 = S(0, 5), S1 = S(1, 5), S2 = S(2, 5);
        if (dir == 1 || dir == 5) return {0, 0, S1, S0 + S2};
        if (dir == 2 || dir == 6) return {0, 0, S0 + S2, S1};
        return {0, 0, (S1 + S2) / r2, (S1 + S2) / r2};
    }
    default:
        if (dir == 1 || dir == 5) return {0, 0, S(1, 6), S(2, 6)};
        if (dir == 2 || dir == 6) return {0, 0, S(2, 6), S(1, 6)};
        return {0, 0, H(S(1, 6)) + H(S(2, 6)), H(S(1, 6)) + H(S(2, 6))};
    }
}

// Lane-change sizes whose strips, lane lines and depths stay within the part's width: 3-D lane
// changes with Wd = P5 + PZ and P4 = P5, loop lane changes with L2 = 2 x L4 (Oval), and depths
// (the wave row) that fit.
void SetLaneSizesWithinTheWidth() {
    auto set = [](int row, int c, std::initializer_list<std::pair<int, float>> entries) {
        for (auto [i, v] : entries) PartsSize[size_t(i)][size_t(row)][size_t(c)] = v;
    };
    set(3, 0, {{1, 96}, {2, 23}, {3, 1}, {4, 11.5f}, {5, 11.5f}, {9, 12}, {10, 18}, {11, 3}});
    set(3, 1, {{1, 108}, {2, 34.5f}, {3, 1}, {4, 11.5f}, {5, 11.5f}, {6, 23}, {7, 23}, {9, 12}, {10, 18}, {11, 3}});
    set(5, 0, {{3, 1}, {4, 6}, {5, 11.5f}});
    set(5, 1, {{3, 1}, {4, 5}, {5, 11.5f}, {6, 17}, {7, 23}});
    set(4, 0, {{1, 96}, {2, 23}, {3, 1}, {4, 11.5f}, {5, 11.5f}, {9, 12}, {11, 3}, {12, 12}});
    set(4, 1, {{1, 96}, {2, 34.5f}, {3, 1}, {4, 11.5f}, {5, 11.5f}, {6, 11.5f}, {7, 23}, {9, 12}, {11, 3}, {12, 12}});
    set(0, 0, {{1, 4}});
    set(0, 1, {{1, 4}});
}

// One shape on a fresh picture at the screen's 15 twips a pixel, scale 0.25 (9.6 pixels a cm).
struct Drawn {
    PictureBox picture{1200, 1200};
    double ox, oy;   // the anchor in pixels
};
constexpr float kScale = 0.25f;
constexpr double kPixPerCm = 576 * 0.25 / 15;

void DrawOn(PictureBox& picture, const std::string& record, float xCm, float yCm, int screenFlag = 1, float scale = kScale) {
    PicturePrintTarget target(picture);
    PartPrintDraw(target, screenFlag, record, xCm, yCm, scale, 1);
}

// Pixels of the picture whose colour is not white, outside the box (pixels, both ends included).
int InkOutside(const PictureBox& p, double x0, double y0, double x1, double y1, int& inkTotal) {
    int outside = 0;
    inkTotal = 0;
    const uint32_t* px = p.Pixels();
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x) {
            if ((px[size_t(y) * size_t(p.PixelWidth()) + size_t(x)] & 0xFFFFFF) == kWhite) continue;
            ++inkTotal;
            if (x < x0 - 1 || x > x1 + 1 || y < y0 - 1 || y > y1 + 1) ++outside;
        }
    return outside;
}

TEST_F(PrintRaster, EveryShapeStaysInItsBox) {
    auto check = [&](int circuit, int code, const char* what) {
        PictureBox picture(1200, 1200);
        picture.SetBackColor(kWhite);
        // The anchor sits 100 pixels in: offsets are target centimetres (9.6 pixels at scale 0.25
        // are one course cm, 3.84 pixels one target cm).
        const float offset = 100 * 15 / 576.0f;
        DrawOn(picture, Record(circuit, code), offset, offset);
        Box b = ShapeBox(code, circuit);
        // The curves' edge lines end on whole centimetres: up to one centimetre beyond the sector.
        if (code / 10 == 2) b = {b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
        int ink = 0;
        const int outside = InkOutside(picture, 100 + b.x0 * kPixPerCm, 100 + b.y0 * kPixPerCm, 100 + b.x1 * kPixPerCm,
                                       100 + b.y1 * kPixPerCm, ink);
        EXPECT_GT(ink, 100) << what << " " << code << " circuit " << circuit;
        EXPECT_EQ(outside, 0) << what << " " << code << " circuit " << circuit;
        if (outside) {
            picture.Line(float(100 + b.x0 * kPixPerCm), float(100 + b.y0 * kPixPerCm), float(100 + b.x1 * kPixPerCm),
                         float(100 + b.y1 * kPixPerCm), 0x0000FF, true);
            picture.ToImage().save(QString::fromStdString(korvan_test::OutputDir() + "/print_box_failure_" + std::to_string(code) + "_" + std::to_string(circuit) + ".png"));
        }
    };
    for (int circuit : {0, 1})
        for (int code : DrawCodes()) check(circuit, code, "shipped");
    // The lane changes again on sizes of their own whose strips are parallel-sided.
    SetLaneSizesWithinTheWidth();
    for (int circuit : {0, 1})
        for (int code : {31, 32, 33, 34, 41, 42, 43, 44}) check(circuit, code, "lanes");
    LoadShipped();
    // Waves swinging up to a third of their length.
    for (int circuit : {0, 1}) {
        PartsSize[0][5][size_t(circuit)] = PartsSize[1][5][size_t(circuit)] / 3;
        for (int code = 51; code <= 58; ++code) check(circuit, code, "swing a third");
    }
}

// Arrow pixels (parts colour 2 of the bank group) of a bank drawn at the anchor (100, 100).
std::vector<std::pair<double, double>> ArrowPixels(int circuit, int code, double& l, double& w) {
    PictureBox picture(1000, 1000);
    picture.SetBackColor(kWhite);
    DrawOn(picture, Record(circuit, code), float(100 * 15 / 576.0), float(100 * 15 / 576.0));
    const Color arrow = DistinctColor(1, circuit ? 66 : 16, 3);
    l = PartSize(1, 6, circuit) * kPixPerCm;
    w = PartSize(2, 6, circuit) * kPixPerCm;
    std::vector<std::pair<double, double>> out;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x)
            if (picture.Point(float(x), float(y)) == arrow) out.emplace_back(x - 100.0, y - 100.0);
    return out;
}

TEST_F(PrintRaster, BankArrowsLieInTheHalfTheirDirectionNames) {
    for (int circuit : {0, 1}) {
        for (int code = 61; code <= 68; ++code) {
            SCOPED_TRACE(code);
            double L, W;
            const auto px = ArrowPixels(circuit, code, L, W);
            ASSERT_GT(px.size(), 100u);
            const double l = L / std::sqrt(2.0), w = W / std::sqrt(2.0);
            for (auto [x, y] : px) {
                switch (code) {
                case 61: ASSERT_GE(x, L / 2 - 1); break;
                case 65: ASSERT_LE(x, L / 2 + 1); break;
                case 62: ASSERT_GE(y, L / 2 - 1); break;
                case 66: ASSERT_LE(y, L / 2 + 1); break;
                case 63: ASSERT_GE(x + y, w + l - 2); break;
                case 67: ASSERT_LE(x + y, w + l + 2); break;
                case 64: ASSERT_GE(x - y, -2); break;
                case 68: ASSERT_LE(x - y, 2); break;
                }
            }
        }
    }
}

TEST_F(PrintRaster, DiagonalBanksFillTheirWholeTurnedRectangleAndNothingElse) {
    // Longer than wide (the shipped sizes) and wider than long, in every band of rows.
    for (auto [L, W] : {std::pair{0.0f, 0.0f}, std::pair{15.0f, 30.0f}, std::pair{30.0f, 30.0f}}) {
        if (L > 0) {
            PartsSize[1][6][1] = L;
            PartsSize[2][6][1] = W;
            for (int i = 3; i <= 8; ++i) PartsSize[size_t(i)][6][1] = W * float(i - 2) / 7;   // lanes within
        }
        const double len = PartSize(1, 6, 1), wid = PartSize(2, 6, 1), r2 = std::sqrt(2.0);
        for (int code : {63, 64, 67, 68}) {
            SCOPED_TRACE(code);
            PictureBox picture(1000, 1000);
            picture.SetBackColor(kWhite);
            DrawOn(picture, Record(1, code), float(100 * 15 / 576.0), float(100 * 15 / 576.0));
            const double l = len / r2, w = wid / r2;
            const double margin = 1.5 / kPixPerCm;   // cm
            int gaps = 0, strays = 0;
            for (int py = 0; py < 1000; ++py)
                for (int px = 0; px < 1000; ++px) {
                    const double x = (px - 100) / kPixPerCm, y = (py - 100) / kPixPerCm;
                    double along, across;
                    if (code == 63 || code == 67) {
                        along = (x + (y - w)) / r2;
                        across = (x - (y - w)) / r2;
                    } else {
                        along = (x - (y - l)) / r2;
                        across = (x + (y - l)) / r2;
                    }
                    const bool inside = along > margin && along < len - margin && across > margin && across < wid - margin;
                    const bool outside = along < -margin || along > len + margin || across < -margin || across > wid + margin;
                    const bool ink = picture.Point(float(px), float(py)) != kWhite;
                    if (inside && !ink) ++gaps;
                    if (outside && ink) ++strays;
                }
            EXPECT_EQ(gaps, 0) << len << " x " << wid;
            EXPECT_EQ(strays, 0) << len << " x " << wid;
        }
    }
}

TEST_F(PrintRaster, ADiagonalBankAsLongAsWideDrawsItsArrow) {
    PartsSize[1][6][1] = PartsSize[2][6][1];
    for (int code : {63, 64, 67, 68}) {
        double L, W;
        EXPECT_GT(ArrowPixels(1, code, L, W).size(), 100u) << code;
        RecordingPrintTarget t;
        PartPrintDraw(t, 1, Record(1, code), 1, 1, kScale, 1);
        for (const Call& c : t.calls) ASSERT_TRUE(std::isfinite(c.x1 + c.y1 + c.x2 + c.y2));
    }
}

TEST_F(PrintRaster, AWideTargetFillsShapesPartlyOffItsEdges) {
    // A target of 4000 printer pixels, the width of an A3 page in landscape at a zoom of 2; a
    // diagonal lane change reaching past its right edge and another starting left of it.
    PictureBox picture(4000, 3000);
    picture.SetBackColor(kWhite);
    const float scale = 0.1f;   // 28.8 printer pixels a course cm; the Jr part is about 2900 wide
    for (int code : {33, 34, 43, 44, 53, 54}) {
        picture.Cls();
        const float right = float(3200 / 288.0), left = float(-1500 / 288.0);
        DrawOn(picture, Record(1, code), right, 0, 0, scale);
        DrawOn(picture, Record(1, code), left, 0, 0, scale);
        auto filled = [&](int x) {
            const Color fill = DistinctColor(1, 60 + code / 10, 2), raised = DistinctColor(1, 60 + code / 10, 3);
            for (int y = 0; y < 3000; ++y) {
                const Color c = picture.Point(float(x), float(y));
                if (c == fill || c == raised) return true;
            }
            return false;
        };
        EXPECT_TRUE(filled(3990)) << code;
        EXPECT_TRUE(filled(5)) << code;
        EXPECT_TRUE(filled(3300)) << code;
    }
}

TEST_F(PrintRaster, DegenerateSizeTablesDrawWithoutFailing) {
    PictureBox picture(600, 600);
    for (const char* table : {"empty", "run and rise 0"}) {
        if (std::string(table) == "empty") {
            PartsSizeParse({});
        } else {
            LoadShipped();
            for (size_t c = 0; c < 2; ++c) {
                PartsSize[9][3][c] = PartsSize[1][3][c] / 2;
                PartsSize[10][3][c] = PartsSize[1][3][c] / 2;
                PartsSize[4][3][c] = 0;
                PartsSize[9][4][c] = PartsSize[1][4][c] / 2;
                PartsSize[4][4][c] = 0;
                PartsSize[0][5][c] = 0;
                PartsSize[2][6][c] = 0;
            }
        }
        for (int circuit : {0, 1})
            for (int code : DrawCodes()) DrawOn(picture, Record(circuit, code), 5, 5);
    }
    SUCCEED();
}

// ---------------------------------------------------------------------------------------------
// The lane changes against the screen's drawing of the same part, pixel by pixel.

// One lane change's picture at a scale on the screen's 15 twips a pixel, its anchor kAnchor
// pixels in: the colour of every pixel.
constexpr int kAnchor = 20;
struct LaneChangeImage {
    int side = 0;
    std::vector<Color> px;
    Color At(int x, int y) const {
        return x < 0 || y < 0 || x >= side || y >= side ? kWhite : px[size_t(y) * size_t(side) + size_t(x)];
    }
    bool Ink(int x, int y) const { return At(x, y) != kWhite; }
};

int ImageSide(float scale) { return 2 * kAnchor + int(115 * 576 * scale / 15); }   // the 108 cm Jr part and more

// Drawn by its print routine, or by the screen's drawing of the part (print colours).
LaneChangeImage Drawn(const std::string& record, float scale, bool screen) {
    const int side = ImageSide(scale);
    PictureBox picture(side, side);
    picture.SetBackColor(kWhite);
    const float offset = kAnchor * 15 / 576.0f;   // target centimetres
    if (screen)
        PartsDraw(picture.hDC(), record, scale, 1, offset / scale, offset / scale);
    else
        DrawOn(picture, record, offset, offset, 1, scale);
    LaneChangeImage out{side, {}};
    for (size_t i = 0; i < size_t(side) * size_t(side); ++i) out.px.push_back(picture.Pixels()[i] & 0xFFFFFF);
    return out;
}

// The picture of a part along X turned a quarter clockwise about its anchor into the place of
// the same part along Y, whose width (across, now along X) is widthPx: the pixel centred at
// (x, y) goes to (anchor + widthPx - (y - anchor), anchor + (x - anchor)), the nearest pixel.
// back: the other way, from the part along Y to the part along X.
LaneChangeImage QuarterTurned(const LaneChangeImage& in, double widthPx, bool back = false) {
    LaneChangeImage out{in.side, std::vector<Color>(in.px.size(), kWhite)};
    for (int y = 0; y < in.side; ++y)
        for (int x = 0; x < in.side; ++x) {
            if (!in.Ink(x, y)) continue;
            const int tx = back ? y : int(std::floor(2 * kAnchor + widthPx - y + 0.5));
            const int ty = back ? int(std::floor(2 * kAnchor + widthPx - x + 0.5)) : x;
            if (tx >= 0 && ty >= 0 && tx < in.side && ty < in.side) out.px[size_t(ty) * size_t(in.side) + size_t(tx)] = in.At(x, y);
        }
    return out;
}

// Pixels of a whose colour b shows nowhere within one pixel of the same place. Where a line
// (the border colour) runs beside a fill, which of the two the rasteriser gives a pixel may
// change with the direction it walks: a pixel beside a line of a is not compared, the line's
// own pixels are.
bool Near(const LaneChangeImage& image, int x, int y, Color c) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.At(x + dx, y + dy) == c) return true;
    return false;
}
int Unmatched(const LaneChangeImage& a, const LaneChangeImage& b, Color border) {
    int count = 0;
    for (int y = 0; y < a.side; ++y)
        for (int x = 0; x < a.side; ++x) {
            const Color c = a.At(x, y);
            if (c != border && Near(a, x, y, border)) continue;
            count += !Near(b, x, y, c);
        }
    return count;
}

double WidthPx(int code, int circuit, float scale) { return PartSize(2, code / 10, circuit) * 576 * scale / 15; }

TEST_F(PrintRaster, LaneChangesAlongYAreTheQuarterTurnOfTheOnesAlongX) {
    // A real part is turned, not mirrored: the raised lane of 32 and the loop of 42 cross the way
    // those of 31 and 41 do, turned a quarter clockwise as the sheet shows them.
    for (float scale : {0.25f, 0.1f})
        for (int circuit : {0, 1})
            for (int code : {31, 41}) {
                SCOPED_TRACE(testing::Message() << code << " circuit " << circuit << " scale " << scale);
                const LaneChangeImage along = Drawn(Record(circuit, code), scale, false);
                const LaneChangeImage turned = QuarterTurned(along, WidthPx(code, circuit, scale));
                const LaneChangeImage alongY = Drawn(Record(circuit, code + 1), scale, false);
                const Color border = DistinctColor(1, (circuit == 0 ? 10 : 60) + code / 10, 1);
                EXPECT_EQ(Unmatched(alongY, turned, border), 0);
                EXPECT_EQ(Unmatched(turned, alongY, border), 0);
            }
}

TEST_F(PrintRaster, LaneChangesLieWithinAndFillWhatTheScreenFills) {
    // Every pixel the print shape inks lies within a pixel of the screen drawing's footprint, and
    // the print shape leaves no pixel white whose neighbours the screen fills all round. For the
    // parts along the axes the footprint to fill is what the screen fills both for the part and,
    // turned onto it, for its twin: on Jr the screen's 32 takes its band B7 wide at the first end
    // where 31 takes B6, and a print shape that is the quarter turn of the other fills only what
    // both fill.
    for (float scale : {0.25f, 0.1f})
        for (int circuit : {0, 1})
            for (int code : {31, 32, 33, 34, 41, 42, 43, 44}) {
                SCOPED_TRACE(testing::Message() << code << " circuit " << circuit << " scale " << scale);
                const LaneChangeImage print = Drawn(Record(circuit, code), scale, false);
                const LaneChangeImage screen = Drawn(Record(circuit, code), scale, true);
                const int dir = code % 10;
                LaneChangeImage twin{};
                if (dir <= 2) {
                    const LaneChangeImage other = Drawn(Record(circuit, dir == 1 ? code + 1 : code - 1), scale, true);
                    twin = QuarterTurned(other, WidthPx(code, circuit, scale), dir == 1);
                }
                int outside = 0, gaps = 0, filled = 0;
                for (int y = 0; y < print.side; ++y)
                    for (int x = 0; x < print.side; ++x) {
                        bool near = false, allRound = true;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                const bool ink = screen.Ink(x + dx, y + dy);
                                near |= ink;
                                allRound &= ink && (dir > 2 || twin.Ink(x + dx, y + dy));
                            }
                        outside += print.Ink(x, y) && !near;
                        filled += allRound;
                        gaps += allRound && !print.Ink(x, y);
                    }
                EXPECT_GT(filled, 1000);
                EXPECT_EQ(outside, 0);
                EXPECT_EQ(gaps, 0);
            }
}

}  // namespace
}  // namespace print_test
