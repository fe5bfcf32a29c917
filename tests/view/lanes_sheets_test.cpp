// Pictures for a person to look at: every one of the 36 shapes of both circuits with the
// shipped part sizes, a closer sheet of the lane changes and waves, and the palette icons.
// The lane-change and wave parts are drawn on their boxes in light grey, so that a shape that
// leaves its box or a band that slants the wrong way shows at a glance.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "catalogue/colors.h"
#include "catalogue/record.h"
#include "lane_wave_support.h"
#include "platform/picture.h"

using namespace lanes_test;

namespace {

void LoadShippedSizes() {
    ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u);
    ASSERT_NE(PartsSize[1][0][0], 0);
}

class LaneSheets : public KeepsSizes {
protected:
    void SetUp() override {
        KeepsSizes::SetUp();
        LoadShippedSizes();
        ColorDefaultSet();
    }
};

// The box of a lane-change or wave part (cm, from its anchor); 0 by 0 for the other kinds.
void PartBox(int code, int c, double& w, double& h) {
    const int kind = code / 10, d = code % 10;
    w = h = 0;
    if (kind < 3 || kind > 5) return;
    const double L = PartSize(1, kind, c), W = PartSize(2, kind, c) + (kind == 5 ? PartSize(0, 5, c) : 0);
    const int dir = (d - 1) % 4;   // waves 5 to 8 as 1 to 4
    if (dir == 0) {
        w = L;
        h = W;
    } else if (dir == 1) {
        w = W;
        h = L;
    } else {
        w = h = S(L) + S(PartSize(2, kind, c));
    }
}

struct SheetLayout {
    float scale;
    int tile, columns;
};

// Draws the given codes of both circuits, one circuit per band of rows, into a PNG file.
std::string WriteSheet(const std::string& name, const std::vector<int>& codes, const SheetLayout& layout) {
    const int margin = 10, label = 16;
    const int rowsPerCircuit = (int(codes.size()) + layout.columns - 1) / layout.columns;
    PictureBox sheet(layout.columns * layout.tile + 2 * margin, 2 * rowsPerCircuit * layout.tile + 2 * margin);
    sheet.ScaleMode = vbPixels;
    sheet.SetBackColor(RGB(255, 255, 255));
    sheet.Cls();
    sheet.FontName = "DejaVu Sans";
    sheet.FontSize = 9;
    const double pxPerCm = 576 * layout.scale / 15;
    for (int c : {0, 1}) {
        for (size_t i = 0; i < codes.size(); ++i) {
            const int code = codes[i];
            const int col = int(i) % layout.columns;
            const int row = c * rowsPerCircuit + int(i) / layout.columns;
            const int left = margin + col * layout.tile, top = margin + row * layout.tile;
            sheet.ForeColor = RGB(0, 0, 0);
            sheet.CurrentX = float(left);
            sheet.CurrentY = float(top);
            sheet.Print((c ? "Jr " : "Oval ") + std::to_string(code));
            // Anchor far enough in for a swing that leaves the square (57, 58).
            const float X = float((left + 12) / pxPerCm), Y = float((top + label + 12) / pxPerCm);
            double w, h;
            PartBox(code, c, w, h);
            if (w > 0)
                sheet.Line(float(X * pxPerCm), float(Y * pxPerCm), float((X + w) * pxPerCm),
                           float((Y + h) * pxPerCm), RGB(215, 215, 215), true);
            PartsDraw(sheet.hDC(), MakeRecord(c ? 6 : 1, code / 10, code % 10, 0, 0, 0, 0), layout.scale, 0, X, Y);
        }
    }
    std::filesystem::create_directories(korvan_test::OutputDir());
    const std::string path = korvan_test::OutputDir() + "/" + name;
    EXPECT_TRUE(sheet.ToImage().save(QString::fromStdString(path)));
    return path;
}

std::vector<int> Codes(bool ownOnly) {
    std::vector<int> out;
    for (int code : AllDrawCodes())
        if (!ownOnly || (code >= 31 && code <= 58)) out.push_back(code);
    return out;
}

TEST_F(LaneSheets, EveryShapeOfBothCircuitsForAPersonToLookAt) {
    const std::string all = WriteSheet("lanes_all_shapes.png", Codes(false), {0.035f, 175, 9});
    const std::string close = WriteSheet("lanes_lane_changes_and_waves.png", Codes(true), {0.07f, 300, 5});
    EXPECT_TRUE(std::filesystem::exists(all));
    EXPECT_TRUE(std::filesystem::exists(close));
}

// With the shipped sizes every lane change and wave draws within its box (waves 57 and 58
// swing out of their square by the swing), and never a point that is not a number.
TEST_F(LaneSheets, ShippedSizesDrawEveryShapeWithinItsBox) {
    const float scale = 0.1f, k = 576 * scale;
    for (int c : {0, 1}) {
        for (int code : Codes(true)) {
            SCOPED_TRACE(code * 10 + c);
            double w, h;
            PartBox(code, c, w, h);
            const double out = (code == 57 || code == 58) ? S(PartSize(0, 5, c)) + 0.5 : 0.5;
            const RecordingDC dc = Record(DrawRoutine(code), 0, 0, scale, c);
            ASSERT_FALSE(dc.calls.empty());
            for (const auto& call : dc.calls) {
                for (const POINTAPI& p : call.points) {
                    EXPECT_GE(p.x, Px(-out, k));
                    EXPECT_GE(p.y, Px(-out, k));
                    EXPECT_LE(p.x, Px(w + out, k));
                    EXPECT_LE(p.y, Px(h + out, k));
                }
            }
        }
    }
}

// Through the frame: records that differ only in their end digit or tier draw the same
// calls, and the record's anchor plus the caller's offset is where the shape lies.
TEST_F(LaneSheets, EndDigitAndTierChangeNothing) {
    for (int c : {0, 1}) {
        for (int code : Codes(true)) {
            SCOPED_TRACE(code * 10 + c);
            const int digit = c ? 6 : 1;
            RecordingDC a, b, direct;
            PartsDraw(&a, MakeRecord(digit, code / 10, code % 10, 0, 0, 12.5f, 30.25f), 0.1f, 0, 2, 3);
            PartsDraw(&b, MakeRecord(digit, code / 10, code % 10, 1, 7, 12.5f, 30.25f), 0.1f, 0, 2, 3);
            Begin(&direct);
            DrawRoutine(code)(14.5f, 33.25f, 0.1f, c);
            End();
            ASSERT_EQ(a.calls.size(), b.calls.size());
            ASSERT_EQ(a.calls.size(), direct.calls.size());
            for (size_t i = 0; i < a.calls.size(); ++i) {
                EXPECT_EQ(a.calls[i].points, b.calls[i].points);
                EXPECT_EQ(a.calls[i].points, direct.calls[i].points);
            }
        }
    }
}

// Size entries that are not numbers, infinite or huge (a damaged part-size file) still give
// every vertex a whole pixel within the frame's limits: nothing that is not a number reaches
// a pixel, and nothing divides by zero.
TEST_F(LaneSheets, BrokenSizeEntriesStillGiveWholePixels) {
    const float broken[] = {std::nanf(""), INFINITY, -INFINITY, 1e30f, -1e30f, 0.0f};
    const int limit = 1 << 28;
    for (float value : broken) {
        for (int which = 0; which < 13; ++which) {
            const auto saved = PartsSize;
            for (int row : {0, 3, 4, 5})
                for (int c : {0, 1}) PartsSize[size_t(which)][size_t(row)][size_t(c)] = value;
            for (int c : {0, 1}) {
                for (int code : Codes(true)) {
                    const RecordingDC dc = Record(DrawRoutine(code), 3, 4, 0.1f, c);
                    for (const auto& call : dc.calls)
                        for (const POINTAPI& p : call.points) {
                            ASSERT_LE(std::abs(p.x), limit) << code << " entry " << which << " = " << value;
                            ASSERT_LE(std::abs(p.y), limit) << code << " entry " << which << " = " << value;
                        }
                }
            }
            PartsSize = saved;
        }
    }
}

}  // namespace
