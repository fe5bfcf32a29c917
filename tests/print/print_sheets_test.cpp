// Sheets of all 36 shapes for a person to look at: each shape drawn by its print routine beside
// the screen drawing of the same record, in both circuits and both colour sets.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/picture.h"
#include "platform/print_target_qt.h"
#include "print_support.h"
#include "view/draw_frame.h"

namespace print_test {
namespace {

class PrintSheets : public PrintFixture {};

TEST_F(PrintSheets, AllShapesBesideTheScreenDrawing) {
    LoadShipped();
    ColorDefaultSet();
    constexpr float kScale = 0.08f;
    constexpr int kCell = 440;   // pixels; the largest shape (a Jr 3-D lane change) is 108 cm long
    const std::vector<int> codes = DrawCodes();
    const int columns = 6, rows = int(codes.size() + columns - 1) / columns;
    QDir().mkpath(QString::fromStdString(korvan_test::OutputDir()));
    for (int circuit = 0; circuit < 2; ++circuit) {
        for (int set = 0; set < 2; ++set) {
            PictureBox picture(columns * 2 * kCell, rows * kCell);
            picture.SetBackColor(0xFFFFFF);
            PicturePrintTarget target(picture);
            for (size_t i = 0; i < codes.size(); ++i) {
                const int col = int(i) % columns, row = int(i) / columns;
                // The part's anchor 20 px inside its cell; print offsets are target centimetres.
                const float cellX = float(col * 2 * kCell + 20) * 15 / 576, cellY = float(row * kCell + 20) * 15 / 576;
                const std::string record = Record(circuit, codes[i]);
                PartPrintDraw(target, 1, record, cellX, cellY, kScale, set);
                PartsDraw(picture.hDC(), record, kScale, set, (cellX + float(kCell) * 15 / 576) / kScale, cellY / kScale);
                // A thin grey frame between the cells.
                picture.Line(float(col * 2 * kCell), float(row * kCell), float((col + 1) * 2 * kCell - 1),
                             float((row + 1) * kCell - 1), 0xC0C0C0, true);
            }
            picture.Refresh();
            const std::string name = std::string("print_shapes_") + (circuit == 0 ? "oval" : "jr") +
                                     (set == 0 ? "_screen_colours" : "_print_colours") + ".png";
            const std::string path = korvan_test::OutputDir() + "/" + name;
            EXPECT_TRUE(picture.ToImage().save(QString::fromStdString(path))) << path;
        }
    }
}

// The lane changes and waves large, print beside screen, for a closer look at their corners,
// cuts and lane lines.
TEST_F(PrintSheets, LaneChangesAndWavesLarge) {
    LoadShipped();
    ColorDefaultSet();
    constexpr float kScale = 0.2f;
    constexpr int kCell = 1100;
    const std::vector<int> codes{31, 32, 33, 34, 41, 42, 43, 44, 53, 57};
    for (int circuit = 0; circuit < 2; ++circuit) {
        PictureBox picture(4 * kCell, int(codes.size() + 1) / 2 * kCell);
        picture.SetBackColor(0xFFFFFF);
        PicturePrintTarget target(picture);
        for (size_t i = 0; i < codes.size(); ++i) {
            const int col = int(i % 2) * 2, row = int(i / 2);
            const float cellX = float(col * kCell + 20) * 15 / 576, cellY = float(row * kCell + 20) * 15 / 576;
            const std::string record = Record(circuit, codes[i]);
            PartPrintDraw(target, 1, record, cellX, cellY, kScale, 1);
            PartsDraw(picture.hDC(), record, kScale, 1, (cellX + float(kCell) * 15 / 576) / kScale, cellY / kScale);
        }
        picture.Refresh();
        const std::string path = korvan_test::OutputDir() + "/print_lane_changes_large_" + (circuit == 0 ? "oval" : "jr") + ".png";
        EXPECT_TRUE(picture.ToImage().save(QString::fromStdString(path))) << path;
    }
}

}  // namespace
}  // namespace print_test
