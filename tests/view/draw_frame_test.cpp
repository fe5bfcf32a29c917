// The frame around the part routines: the part-size table never read while drawing, and a sheet of
// every straight, curve and bank of both circuits for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sheet/sheets.h"
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "shape_support.h"
#include "support/part_sizes.h"
#include "view/draw_frame.h"
#include "platform/program_folders.h"

using namespace shapes_test;
namespace fs = std::filesystem;

namespace {

struct ProgramFolder {
    ProgramFolder() : saved(ProgramDirectory) {
        dir = fs::temp_directory_path() / ("korvan_shapes_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fs::copy_file(fs::path(korvan_test::FixtureDir()) / "shapes_distinct.psz", dir / "KORVANTD.PSZ",
                      fs::copy_options::overwrite_existing);
        ProgramDirectory = dir.string();
    }
    ~ProgramFolder() {
        ProgramDirectory = saved;
        fs::remove_all(dir);
    }
    std::string saved;
    fs::path dir;
};

void ClearSizes() {
    for (auto& index : PartsSize)
        for (auto& row : index) row.fill(0);
}

}  // namespace

// The part-size file is read once at start. Drawing never reads it again, not even with an
// entry it needs at 0: a part-size file removed while the program runs cannot end the program
// in the middle of a redraw.
class DrawFrameOnce : public ::testing::Test {
protected:
    void SetUp() override {
        aborts = 0;
        SetProgramAbortHandler([](int) { ++aborts; });
        ClearMsgBoxHistory();
    }
    void TearDown() override {
        EXPECT_EQ(aborts, 0);
        EXPECT_TRUE(MsgBoxHistory().empty());
        SetProgramAbortHandler(nullptr);
        LoadDistinctSizes();
    }
    static inline int aborts = 0;
    korvan_test::ScopedMsgAnswers answers{{}};
};

TEST_F(DrawFrameOnce, AnEmptySizeTableIsNotReadWhileDrawing) {
    ProgramFolder folder;
    ClearSizes();
    RecordingDC dc;
    PartsDraw(&dc, ShapeRecord(1, 11, 0, 0), 1.0f, 0, 0, 0);
    EXPECT_FLOAT_EQ(PartsSize[1][0][0], 0);
    EXPECT_FLOAT_EQ(PartsSize[1][1][1], 0);
}

TEST_F(DrawFrameOnce, ATableWithoutItsLoadedMarkIsNotReadAgainAfterItsFileWent) {
    ProgramFolder folder;
    {
        // The fixture without its Oval entry (1, 0).
        std::ifstream in(fs::path(korvan_test::FixtureDir()) / "shapes_distinct.psz");
        std::ofstream out(folder.dir / "KORVANTD.PSZ");
        for (std::string line; std::getline(in, line);)
            if (line.rfind("POZ01", 0) != 0) out << line << "\n";
    }
    ClearSizes();
    ASSERT_TRUE(PartsSizeLoad());
    fs::remove(folder.dir / "KORVANTD.PSZ");
    const Pixels p{576.0f};
    for (int round = 0; round < 2; ++round) {
        PartsSize[1][1][1] = 10;   // a reload would overwrite it
        RecordingDC dc;
        PartsDraw(&dc, ShapeRecord(1, 11, 0, 0), 1.0f, 0, 0, 0);
        ASSERT_FALSE(dc.calls.empty());
        EXPECT_EQ(dc.calls[0].points[1].x, p.px(10)) << round;
        EXPECT_FLOAT_EQ(PartsSize[1][0][0], 0);
    }
}

TEST(DrawFrame, DispatchCoversTheThirtySixCodesAndNothingElse) {
    int known = 0;
    for (int code = -5; code < 100; ++code) {
        EXPECT_EQ(DrawRoutine(code) != nullptr, IsDrawCode(code)) << code;
        known += DrawRoutine(code) != nullptr;
    }
    EXPECT_EQ(known, 36);
}

// Draws every straight, curve and bank of both circuits with the sizes in the table, each on
// its box in light grey, into a PNG file under the output folder.
static void ShapeSheetWrite(const std::string& name) {
    const float scale = 0.05f;
    const Pixels p{576 * scale};
    const int tile = 170, margin = 12, columns = 10;
    const std::vector<int> codes = OwnDrawCodes();
    const int rows = 2 * ((static_cast<int>(codes.size()) + columns - 1) / columns);
    PictureBox sheet(columns * tile + margin, rows * tile + margin);
    sheet.ScaleMode = vbPixels;
    sheet.SetBackColor(RGB(255, 255, 255));
    sheet.Cls();
    sheet.FontName = "DejaVu Sans";
    sheet.FontSize = 10;
    const double cmPerPixel = 15.0 / (576 * scale);
    for (int c : {0, 1}) {
        for (size_t i = 0; i < codes.size(); ++i) {
            const int code = codes[i];
            const int col = static_cast<int>(i) % columns;
            const int row = c * 2 + static_cast<int>(i) / columns;
            const int left = margin + col * tile, top = margin + row * tile + 16;
            // The anchor on whole centimetres so that the curves' centres need no rounding.
            const float X = static_cast<float>(std::ceil(left * cmPerPixel));
            const float Y = static_cast<float>(std::ceil(top * cmPerPixel));
            double w = 0, h = 0;
            const int kind = code / 10, d = code % 10;
            const int sizeRow = kind == 1 ? 1 : (kind == 2 ? 2 : 6);
            const double L = PartsSize[1][sizeRow][c], W = PartsSize[2][sizeRow][c];
            if (kind == 2) {
                const bool wide = d == 1 || d == 4 || d == 5 || d == 8;
                w = wide ? L : Root2(L);
                h = wide ? Root2(L) : L;
            } else if ((d - 1) % 4 < 2) {
                w = (d - 1) % 4 == 0 ? L : W;
                h = (d - 1) % 4 == 0 ? W : L;
            } else {
                w = h = Root2(L) + Root2(W);
            }
            sheet.Line(float(p.px(X)), float(p.py(Y)), float(p.px(X + w)), float(p.py(Y + h)), RGB(210, 210, 210), true);
            sheet.ForeColor = 0;
            sheet.CurrentX = float(left);
            sheet.CurrentY = float(top - 16);
            sheet.Print((c == 0 ? "Oval " : "Jr ") + std::to_string(code));
            PartsDraw(sheet.hDC(), ShapeRecord(c, code, X, Y), scale, 0, 0, 0);
        }
    }
    const std::string path = korvan_test::OutputDir() + "/" + name;
    ASSERT_TRUE(sheet.ToImage().save(QString::fromStdString(path)));
    EXPECT_TRUE(fs::exists(path));
}

TEST(DrawFrame, SheetsOfStraightsCurvesAndBanksForAPersonToLookAt) {
    ColorDefaultSet();
    // The shipped sizes, then the test fixture's.
    ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u);
    ShapeSheetWrite("shapes_sheet_shipped.png");
    LoadDistinctSizes();
    ShapeSheetWrite("shapes_sheet_fixture.png");
}
