// The print targets: one rule from fractional pixels to device pixels, the same on the picture
// and on a painter, and nothing drawn for a coordinate that is not a number.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "platform/picture.h"
#include "platform/print_target.h"
#include "platform/print_target_qt.h"

namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kInk = RGB(200, 30, 10);

TEST(DevicePixelRule, TheNearestPixelCentreWithHalvesToTheRight) {
    const struct {
        double v;
        int64_t pixel;
    } cases[] = {
        {0, 0},     {0.49, 0},   {0.5, 1},    {1.5, 2},   {2.5, 3},   {10.4, 10},
        {-0.4, 0},  {-0.5, 0},   {-0.51, -1}, {-2.5, -2}, {-2.6, -3}, {3.49, 3},
        {1e300, 1073741824}, {-1e300, -1073741824},
    };
    for (const auto& c : cases) EXPECT_EQ(DevicePixel(c.v), c.pixel) << c.v;
    EXPECT_FALSE(FinitePixel(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(FinitePixel(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(FinitePixel(-3.25));
}

// The pixels set in an image, as (x, y) pairs, row by row.
std::vector<std::pair<int, int>> Inked(const QImage& img, QRgb ground) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != ground) out.emplace_back(x, y);
    return out;
}

// Draws the same primitives on a picture and on a painter over an image.
template <typename Draw>
void OnBothTargets(Draw draw, QImage& fromPicture, QImage& fromPainter) {
    PictureBox picture(40, 30);
    picture.SetBackColor(kWhite);
    picture.ScaleMode = vbTwips;   // the target works in pixels whatever the picture's mode
    PicturePrintTarget pt(picture);
    draw(static_cast<PrintTarget&>(pt));
    EXPECT_EQ(picture.ScaleMode, vbTwips);
    fromPicture = picture.ToImage().convertToFormat(QImage::Format_RGB32);

    fromPainter = QImage(40, 30, QImage::Format_RGB32);
    fromPainter.fill(Qt::white);
    QPainter painter(&fromPainter);
    PainterPrintTarget qt(painter);
    EXPECT_EQ(qt.PixelWidth(), 40);
    EXPECT_EQ(qt.PixelHeight(), 30);
    draw(static_cast<PrintTarget&>(qt));
    painter.end();
}

TEST(PrintTargets, FractionalCornersLandInTheSamePixelsOnPictureAndPainter) {
    QImage a, b;
    // 2.5 -> 3, 3.49 -> 3, 6.5 -> 7, 8.2 -> 8: the box covers columns 3..7 and rows 3..8.
    OnBothTargets([](PrintTarget& t) { t.FilledBox(2.5, 3.49, 6.5, 8.2, kInk); }, a, b);
    const auto pa = Inked(a, qRgb(255, 255, 255));
    ASSERT_EQ(pa.size(), 5u * 6u);
    EXPECT_EQ(pa.front(), std::make_pair(3, 3));
    EXPECT_EQ(pa.back(), std::make_pair(7, 8));
    EXPECT_EQ(pa, Inked(b, qRgb(255, 255, 255)));
    EXPECT_EQ(a.pixel(3, 3), qRgb(200, 30, 10));
}

TEST(PrintTargets, LinesAndBoxesIncludeBothEnds) {
    QImage a, b;
    OnBothTargets([](PrintTarget& t) { t.Line(1.5, 20.49, 9.49, 20.49, kInk); }, a, b);
    auto pa = Inked(a, qRgb(255, 255, 255));
    ASSERT_EQ(pa.size(), 8u);   // columns 2..9 of row 20
    EXPECT_EQ(pa.front(), std::make_pair(2, 20));
    EXPECT_EQ(pa.back(), std::make_pair(9, 20));
    EXPECT_EQ(pa, Inked(b, qRgb(255, 255, 255)));

    OnBothTargets([](PrintTarget& t) { t.Box(30.6, 2, 20.5, 12.5, kInk); }, a, b);
    pa = Inked(a, qRgb(255, 255, 255));
    // Columns 21..31, rows 2..13: the outline of 11 x 12 pixels.
    EXPECT_EQ(pa.size(), size_t(2 * 11 + 2 * 10));
    EXPECT_EQ(pa.front(), std::make_pair(21, 2));
    EXPECT_EQ(pa.back(), std::make_pair(31, 13));
    EXPECT_EQ(a.pixel(26, 7), qRgb(255, 255, 255));
    EXPECT_EQ(pa, Inked(b, qRgb(255, 255, 255)));
}

TEST(PrintTargets, AnArcRunsCounterClockwiseFromThreeOClock) {
    // The quarter from 3 o'clock up to 12 o'clock about (20, 20), radius 10.4 -> 10.
    QImage a, b;
    OnBothTargets([](PrintTarget& t) { t.Arc(19.6, 20.2, 10.4, kInk, 0, M_PI / 2); }, a, b);
    for (const QImage* img : {&a, &b}) {
        const auto px = Inked(*img, qRgb(255, 255, 255));
        ASSERT_FALSE(px.empty());
        for (auto [x, y] : px) {
            EXPECT_GE(x, 19);
            EXPECT_LE(y, 21);
            EXPECT_NEAR(std::hypot(x - 20, y - 20), 10, 1.5);
        }
    }
    EXPECT_NE(a.pixel(30, 20), qRgb(255, 255, 255));
    EXPECT_NE(a.pixel(20, 10), qRgb(255, 255, 255));
}

TEST(PrintTargets, ArcsOnThePictureAreThePixelsOfTheAngleTestOnEveryPixel) {
    // The page picture's arcs against the ellipse traced whole with every pixel's angle tested,
    // at the whole pixels the target takes: the curve sectors as the print routines hold their
    // angles, and random centres, radii and angles (negative ones drawn by their size), many of
    // them running off the picture.
    constexpr int W = 160, H = 120;
    PictureBox picture(W, H);
    picture.SetBackColor(kWhite);
    PicturePrintTarget target(picture);
    int differing = 0, drawn = 0;
    auto compare = [&](double x, double y, double r, double start, double end) {
        picture.Cls();
        target.Arc(x, y, r, kInk, start, end);
        std::vector<uint32_t> slow(W * H, kWhite);
        RasterDC traced(slow.data(), W, H);
        const double cx = double(DevicePixel(x)), cy = double(DevicePixel(y)), radius = double(DevicePixel(std::fabs(r)));
        traced.RasterEllipse(cx, cy, radius, radius, std::fabs(start), std::fabs(end), false, kInk);
        const bool same = std::equal(slow.begin(), slow.end(), picture.Pixels());
        differing += !same;
        drawn += int(std::count(slow.begin(), slow.end(), kInk));
        EXPECT_TRUE(same) << "centre " << x << "," << y << " radius " << r << " angles " << start << " " << end;
    };
    const double sector[9] = {0.0f, 0.7853982f, 1.5707964f, float(2.35619455575943), 3.1415927f,
                              float(3.9269909262657166), float(4.71238911151886), float(5.497787296772003), 6.2831855f};
    for (int d = 0; d < 8 && differing == 0; ++d)
        for (double r = 1.4; r < 260; r += 6.3) compare(79.6, 60.2, r, sector[d], sector[d + 1]);
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> place(-100, 260), size(0.5, 300), angle(-8, 8);
    for (int n = 0; n < 1500 && differing == 0; ++n) compare(place(rng), place(rng), size(rng), angle(rng), angle(rng));
    EXPECT_GT(drawn, 20000);
}

TEST(PrintTargets, ACoordinateThatIsNoNumberDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QImage a, b;
    OnBothTargets(
        [&](PrintTarget& t) {
            t.Line(nan, 1, 5, 5, kInk);
            t.Line(1, 1, 5, inf, kInk);
            t.Box(1, 1, -inf, 5, kInk);
            t.FilledBox(1, 1, 5, nan, kInk);
            t.Arc(10, 10, nan, kInk, 0, 1);
            t.Arc(10, 10, 5, kInk, 0, inf);
            // Far outside: clipped, not wrapped round.
            t.Line(-1e300, -1e300, -1e200, -1e200, kInk);
            t.FilledBox(1e300, 1e300, 1e301, 1e301, kInk);
        },
        a, b);
    EXPECT_TRUE(Inked(a, qRgb(255, 255, 255)).empty());
    EXPECT_TRUE(Inked(b, qRgb(255, 255, 255)).empty());
}

TEST(PrintTargets, TheRecordingTargetKeepsEveryCallUnchanged) {
    RecordingPrintTarget t(640, 480);
    t.FilledBox(1.25, 2, 3, 4.5, 7);
    t.Box(-1, -2, 3, 4, 8);
    t.Line(0.1, 0.2, 0.3, 0.4, 9);
    t.Arc(5, 6, 7.5, 10, 0.5, 1.5);
    using Op = RecordingPrintTarget::Op;
    const std::vector<RecordingPrintTarget::Call> want{
        {Op::FilledBox, 1.25, 2, 3, 4.5, 7},
        {Op::Box, -1, -2, 3, 4, 8},
        {Op::Line, 0.1, 0.2, 0.3, 0.4, 9},
        {Op::Arc, 5, 6, 7.5, 0, 10, 0.5, 1.5},
    };
    EXPECT_EQ(t.calls, want);
    EXPECT_EQ(t.PixelWidth(), 640);
    EXPECT_EQ(t.PixelHeight(), 480);
}

}  // namespace
