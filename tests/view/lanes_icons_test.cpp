// The palette icons of every shape of both circuits, at two icon sizes, into a PNG file for a
// person to look at: the lane changes and waves must read as what they are at icon size too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include "document/settings.h"
#include "catalogue/colors.h"
#include "catalogue/record.h"
#include "lane_wave_support.h"
#include "platform/picture.h"
#include "view/icons.h"

using namespace lanes_test;

namespace {

class LaneIcons : public KeepsSizes {
protected:
    void SetUp() override {
        KeepsSizes::SetUp();
        savedButton_ = PartsButtonSize;
        korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath());
        ColorDefaultSet();
    }
    void TearDown() override {
        KeepsSizes::TearDown();
        PartsButtonSize = savedButton_;
    }

private:
    int savedButton_ = 0;
};

TEST_F(LaneIcons, IconsOfEveryShapeForAPersonToLookAt) {
    const int gap = 6;
    const int sizes[] = {480, 1200};   // twips: the usual button and a large one
    int width = 0, height = gap;
    for (int twips : sizes) {
        const int px = twips / 15;
        width = std::max(width, gap + 36 * (px + gap));
        height += 2 * (px + gap) + gap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int top = gap;
    for (int twips : sizes) {
        PartsButtonSize = twips;
        const int px = twips / 15;
        for (int c : {0, 1}) {
            int left = gap;
            for (int code : AllDrawCodes()) {
                PictureBox icon(px, px);
                icon.ScaleMode = vbPixels;
                PartIconDraw(icon, (c ? 600 : 100) + code);
                painter.drawImage(left, top, icon.ToImage());
                painter.setPen(QColor(200, 200, 200));
                painter.drawRect(left - 1, top - 1, px + 1, px + 1);
                left += px + gap;
            }
            top += px + gap;
        }
        top += gap;
    }
    painter.end();
    std::filesystem::create_directories(korvan_test::OutputDir());
    const std::string path = korvan_test::OutputDir() + "/lanes_palette_icons.png";
    EXPECT_TRUE(sheet.save(QString::fromStdString(path)));
}

}  // namespace
