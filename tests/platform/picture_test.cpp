#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "platform/screen.h"

namespace {
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kGreen = RGB(0, 200, 0);

int CountColor(const PictureBox& p, Color c) {
    int n = 0;
    for (int i = 0; i < p.PixelWidth() * p.PixelHeight(); ++i) n += p.Pixels()[i] == c;
    return n;
}
int CountNot(const PictureBox& p, Color c) {
    return p.PixelWidth() * p.PixelHeight() - CountColor(p, c);
}
}  // namespace

TEST(Picture, TwipsAndPixelsScaleModes) {
    ASSERT_EQ(ScreenTwipsPerPixelX(), 15.0f);
    PictureBox p(40, 30);
    EXPECT_EQ(p.ScaleWidth(), 40);
    p.ScaleMode = vbTwips;
    EXPECT_EQ(p.ScaleWidth(), 600);
    EXPECT_EQ(p.ScaleHeight(), 450);
    // A line at 150 twips is the line at pixel 10; the picture's line paints its end point.
    p.Line(150, 150, 300, 150, kRed);
    EXPECT_EQ(p.Point(150, 150), kRed);
    EXPECT_EQ(p.Point(300, 150), kRed);
    EXPECT_EQ(p.Point(315, 150), kWhite);
    EXPECT_EQ(CountColor(p, kRed), 11);
    EXPECT_EQ(p.CurrentX, 300);
    EXPECT_EQ(p.CurrentY, 150);
    EXPECT_EQ(p.Point(-15, 0), 0xFFFFFFFFu);
    EXPECT_EQ(p.Point(600, 0), 0xFFFFFFFFu);
}

TEST(Picture, BoxesPointsAndCls) {
    PictureBox p(20, 20);
    p.Line(2, 2, 6, 5, kRed, true, false);
    EXPECT_EQ(CountColor(p, kRed), 2 * 5 + 2 * 2);   // outline of a 5 x 4 box
    EXPECT_EQ(p.Point(4, 3), kWhite);
    p.Line(10, 10, 12, 12, kGreen, true, true);
    EXPECT_EQ(CountColor(p, kGreen), 9);
    // An unfilled box with a solid fill style takes FillColor inside.
    p.FillStyle = vbFSSolid;
    p.FillColor = RGB(1, 2, 3);
    p.Line(14, 2, 18, 6, kRed, true, false);
    EXPECT_EQ(p.Point(16, 4), RGB(1, 2, 3));
    p.PSet(0, 19, kGreen);
    EXPECT_EQ(p.Point(0, 19), kGreen);
    p.PSet(-1, 100, kGreen);   // outside: nothing
    p.CurrentX = 5;
    p.Cls();
    EXPECT_EQ(CountNot(p, kWhite), 0);
    EXPECT_EQ(p.CurrentX, 0);
    p.SetBackColor(kGreen);
    EXPECT_EQ(CountColor(p, kGreen), 400);
    // Huge and not-a-number coordinates draw nothing out of bounds and do not hang.
    p.Line(-1e30f, -1e30f, 1e30f, 1e30f, kRed);
    p.Line(NAN, 0, 5, 5, kRed);
    p.Circle(1e20f, 0, 1e20f, kRed);
    p.Circle(10, 10, 0, kRed);
}

TEST(Picture, CircleAndArcs) {
    PictureBox p(41, 41);
    p.Circle(20, 20, 10, kRed);
    EXPECT_EQ(p.Point(30, 20), kRed);
    EXPECT_EQ(p.Point(10, 20), kRed);
    EXPECT_EQ(p.Point(20, 10), kRed);
    EXPECT_EQ(p.Point(20, 30), kRed);
    EXPECT_EQ(p.Point(20, 20), kWhite);
    p.Cls();
    // Quarter from 3 o'clock to 12 o'clock, counter-clockwise.
    p.Circle(20, 20, 10, kRed, 0, M_PI / 2);
    EXPECT_EQ(p.Point(27, 13), kRed);
    EXPECT_NE(p.Point(13, 13), kRed);
    EXPECT_NE(p.Point(27, 27), kRed);
    p.Cls();
    // A filled circle takes FillColor inside.
    p.FillStyle = vbFSSolid;
    p.FillColor = kGreen;
    p.Circle(20, 20, 5, kRed);
    EXPECT_EQ(p.Point(20, 20), kGreen);
    EXPECT_EQ(p.Point(25, 20), kRed);
    EXPECT_EQ(p.Point(27, 20), kWhite);
}

TEST(Picture, ArcsInTwipsOnAScreenOfUnequalTwipsAreThePixelsOfTheAngleTest) {
    // 15 twips per pixel across and 12 down make every circle of the picture an ellipse; its
    // arcs are the pixels of the ellipse traced whole with every pixel's angle tested.
    SetScreenTwips(15, 12);
    PictureBox p(160, 120);
    p.ScaleMode = vbTwips;
    const struct {
        float x, y, radius;
        double start, end;
    } arcs[] = {{1200, 900, 600, 0, 0.7853982f},           {1207, 893, 1500, 0.3, 2.9},
                {900, 600, 1234, 5.497787296772003, 6.2831855f}, {-300, 700, 2000, 4.5, 1.2},
                {1190, 905, 90, 1.5707964f, 3.1415927f},   {1200, 900, 1000, 6, 0.5}};
    for (const auto& a : arcs) {
        p.Cls();
        p.Circle(a.x, a.y, a.radius, kRed, a.start, a.end);
        std::vector<uint32_t> slow(160 * 120, kWhite);
        RasterDC traced(slow.data(), 160, 120);
        traced.RasterEllipse(double(float(a.x / 15.0)), double(float(a.y / 12.0)), double(float(a.radius / 15.0)),
                             a.radius / 12.0, a.start, a.end, false, kRed);
        EXPECT_TRUE(std::equal(slow.begin(), slow.end(), p.Pixels())) << a.x << "," << a.y << " " << a.radius;
        EXPECT_GT(CountColor(p, kRed), 0) << a.x << "," << a.y << " " << a.radius;
    }
    SetScreenTwips(15, 15);
}

TEST(Picture, JapaneseFontsMapToInstalledFamilies) {
    EXPECT_EQ(InstalledFontFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
    EXPECT_EQ(InstalledFontFamily("MS UI Gothic"), "IPAPGothic");
    EXPECT_EQ(InstalledFontFamily("ＭＳ ゴシック"), "IPAGothic");
    EXPECT_EQ(InstalledFontFamily("no such font anywhere"), "IPAPGothic");
    const QFont f = MakeFont("ＭＳ Ｐゴシック", 9);
    EXPECT_EQ(QFontInfo(f).family(), "IPAPGothic");
}

TEST(Picture, PrintDrawsTextAndMovesDownOneLine) {
    PictureBox p(200, 60);
    p.ScaleMode = vbTwips;
    p.ForeColor = 0;
    const float w = p.TextWidth("階層01");
    const float h = p.TextHeight("階層01");
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // Twice the text is about twice as wide; two lines are twice as high.
    EXPECT_NEAR(p.TextWidth("階層01階層01"), 2 * w, 30);
    EXPECT_FLOAT_EQ(p.TextHeight("a\r\nb"), 2 * h);
    p.CurrentX = 150;
    p.CurrentY = 150;
    p.Print("標準");
    EXPECT_EQ(p.CurrentX, 150);
    EXPECT_NEAR(p.CurrentY, 150 + h, 0.01);
    // Ink only within the text's box, and every word stays 0x00BBGGRR.
    int ink = 0;
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x) {
            const Color c = p.Pixels()[y * p.PixelWidth() + x];
            EXPECT_EQ(c & 0xFF000000u, 0u);
            if (c != kWhite) {
                ++ink;
                EXPECT_GE(x, 9);
                EXPECT_GE(y, 9);
                EXPECT_LE(x, 10 + p.TextWidth("標準") / 15 + 1);
                EXPECT_LE(y, 10 + h / 15 + 1);
            }
        }
    EXPECT_GT(ink, 20);
}

TEST(Picture, HdcDrawsOnTheSamePixelsAndImagesRoundTrip) {
    PictureBox p(10, 10);
    HGDIOBJ pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(p.hDC(), pen);
    MoveToEx(p.hDC(), 0, 5, nullptr);
    LineTo(p.hDC(), 10, 5);
    SelectObject(p.hDC(), old);
    DeleteObject(pen);
    EXPECT_EQ(p.Point(9, 5), kRed);
    const QImage img = p.ToImage();
    EXPECT_EQ(img.pixelColor(9, 5), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 255, 255));

    PictureBox q(3, 3);
    q.SetImage(img);
    EXPECT_EQ(q.PixelWidth(), 10);
    EXPECT_EQ(q.Point(3, 5), kRed);
    // The device context follows the new buffer.
    RasterDC* dc = static_cast<RasterDC*>(q.hDC());
    EXPECT_EQ(dc->Width(), 10);
    // Resizing keeps what fits and fills the rest with the background.
    q.Resize(20, 4);
    EXPECT_EQ(q.Point(3, 3), kWhite);
    EXPECT_EQ(q.Point(15, 2), kWhite);
    q.Resize(20, 8);
    EXPECT_EQ(q.Point(3, 5), kWhite);
    EXPECT_EQ(static_cast<RasterDC*>(q.hDC())->Height(), 8);
}

TEST(Picture, DrawingKeptWithAutoRedrawOffAndChangesReported) {
    PictureBox p(30, 30);
    p.AutoRedraw = false;
    int changes = 0;
    p.Changed = [&] { ++changes; };
    p.Line(0, 0, 29, 29, kRed);
    EXPECT_EQ(changes, 1);
    // The view paints what the picture holds, whatever AutoRedraw says.
    PictureView view(&p);
    view.resize(30, 30);
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(view.sizeHint(), QSize(30, 30));
}

TEST(Picture, HeldChangesAreReportedOnceWhenTheLastHoldGoes) {
    PictureBox p(30, 30);
    int changes = 0;
    p.Changed = [&] { ++changes; };
    {
        PictureBox::ChangesHeld outer(p);
        p.Line(0, 0, 29, 29, kRed);
        {
            PictureBox::ChangesHeld inner(p);
            p.Cls();
            p.PSet(3, 3, kRed);
        }
        EXPECT_EQ(changes, 0) << "an outer hold still keeps them";
        p.Circle(15, 15, 8, kRed);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(p.Point(3, 3), kRed);
    { PictureBox::ChangesHeld idle(p); }
    EXPECT_EQ(changes, 1) << "a hold with no change reports none";
    p.PSet(4, 4, kRed);
    EXPECT_EQ(changes, 2) << "without a hold every change is reported";
}

TEST(Picture, LinesAlongARowOrAColumnAreThePixelsOfTheLineRule) {
    // A picture's line is the device context's line with its end pixel added; along a row or a
    // column it is filled as a rectangle one pixel wide. Both ends, both directions, lines
    // running off any side or lying wholly outside, huge and not-a-number coordinates.
    constexpr int W = 40, H = 30;
    PictureBox p(W, H);
    const float values[] = {-1e20f, -45, -1, 0, 0.4f, 7, 7.5f, 19, 29, 30, 39, 40, 41, 1e20f, NAN};
    int compared = 0;
    for (float fixed : values)
        for (float a : values)
            for (float b : values)
                for (bool alongRow : {true, false}) {
                    p.Cls();
                    if (alongRow) p.Line(a, fixed, b, fixed, kRed);
                    else p.Line(fixed, a, fixed, b, kRed);
                    std::vector<uint32_t> ruled(W * H, kWhite);
                    RasterDC dc(ruled.data(), W, H);
                    auto whole = [](float v) -> int64_t {
                        return std::isnan(v) ? INT64_MIN / 4 : std::llround(std::clamp(double(v), -1e12, 1e12));
                    };
                    const int64_t x0 = whole(alongRow ? a : fixed), y0 = whole(alongRow ? fixed : a);
                    const int64_t x1 = whole(alongRow ? b : fixed), y1 = whole(alongRow ? fixed : b);
                    dc.RasterLine(x0, y0, x1, y1, kRed);
                    if (x1 >= 0 && y1 >= 0 && x1 < W && y1 < H) dc.SetPixel(int(x1), int(y1), kRed);
                    EXPECT_TRUE(std::equal(ruled.begin(), ruled.end(), p.Pixels()))
                        << (alongRow ? "row " : "column ") << fixed << " from " << a << " to " << b;
                    ++compared;
                }
    EXPECT_EQ(compared, 15 * 15 * 15 * 2);
}

TEST(Picture, AViewPaintsTheExposedAreaAsThePictureHoldsIt) {
    // A picture of distinct pixels in a view larger than itself: every exposed area, inside the
    // picture, across its edges or wholly beyond it, shows the picture's pixels and, beyond it,
    // its background.
    PictureBox p(300, 200);
    p.SetBackColor(RGB(10, 20, 30));
    for (int i = 0; i < 300 * 200; ++i) p.Pixels()[i] = (uint32_t(i) * 2654435761u) & 0xFFFFFF;
    PictureView view(&p);
    view.resize(340, 230);
    const QRect areas[] = {{0, 0, 340, 230}, {20, 30, 100, 60}, {250, 150, 90, 80}, {305, 10, 30, 30},
                           {0, 199, 340, 2}, {299, 0, 1, 1}};
    for (const QRect& area : areas) {
        QImage shown(area.size(), QImage::Format_RGB32);
        shown.fill(Qt::magenta);
        view.render(&shown, QPoint(), QRegion(area));
        int wrong = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const int px = area.x() + x, py = area.y() + y;
                const Color want = px < 300 && py < 200 ? p.Pixels()[py * 300 + px] : p.BackColor();
                wrong += shown.pixel(x, y) != ToQColor(want).rgb();
            }
        EXPECT_EQ(wrong, 0) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    }
    EXPECT_TRUE(p.ToImage(300, 0, 10, 10).isNull()) << "a part beyond the picture is nothing";
    EXPECT_EQ(p.ToImage(290, 190, 50, 50).size(), QSize(10, 10)) << "a part across its edge is cut to it";
    EXPECT_EQ(p.ToImage(290, 190, 50, 50).pixel(0, 0), p.ToImage().pixel(290, 190));
}

TEST(Picture, GatheredColumnsGiveThePixelsOfTheLinesDrawnOneByOne) {
    // Runs of column lines as the print side's fills draw them (side by side to the right or to
    // the left, tall and short, off the picture in part or whole) with changes of colour and
    // place, other lines, boxes and points between them and looks at the pixels in the middle:
    // drawn with the columns gathered and drawn plainly, the pictures are the same.
    constexpr int W = 90, H = 70;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> len(1, 60), pick(0, 9), coord(-30, 110);
    const Color inks[] = {kRed, kGreen, RGB(0, 0, 200)};
    for (int round = 0; round < 300; ++round) {
        struct Step {
            int kind;   // 0 a column, 1 another line, 2 a box, 3 a point, 4 a look at a pixel
            float x1, y1, x2, y2;
            Color color;
            bool filled = false;
        };
        std::vector<Step> steps;
        float x = float(coord(rng));
        int dir = pick(rng) < 5 ? 1 : -1;
        Color ink = inks[0];
        float top = float(coord(rng)) - 20, length = float(len(rng));
        for (int i = 0; i < 120; ++i) {
            const int p = pick(rng);
            if (p == 0) ink = inks[size_t(pick(rng)) % 3];
            if (p == 1) dir = -dir;
            if (p == 2) x += float(pick(rng) - 4);
            if (p < 7) {
                // Mostly as a fill's ends move, a pixel or two from column to column.
                if (round % 2 == 0) {
                    top += float(pick(rng) / 3 - 1);
                    length = std::max(1.0f, length + float(pick(rng) / 3 - 1));
                } else {
                    top = float(coord(rng)) - 20;
                    length = float(len(rng));
                }
                steps.push_back({0, x, top, x, top + length * (pick(rng) < 8 ? 1.0f : -1.0f), ink});
                x += float(dir);
            } else if (p == 7) {
                steps.push_back({pick(rng) < 5 ? 1 : 2, float(coord(rng)), float(coord(rng)), float(coord(rng)),
                                 float(coord(rng)), inks[size_t(pick(rng)) % 3], pick(rng) < 5});
            } else {
                steps.push_back({pick(rng) < 5 ? 3 : 4, float(coord(rng)), float(coord(rng)), 0, 0, inks[1]});
            }
        }
        PictureBox gathered(W, H), plain(W, H);
        std::vector<Color> seenGathered, seenPlain;
        auto run = [&](PictureBox& p, std::vector<Color>& seen) {
            for (const Step& s : steps) {
                if (s.kind == 0 || s.kind == 1) p.Line(s.x1, s.y1, s.x2, s.y2, s.color);
                else if (s.kind == 2) p.Line(s.x1, s.y1, s.x2, s.y2, s.color, true, s.filled);
                else if (s.kind == 3) p.PSet(s.x1, s.y1, s.color);
                else seen.push_back(p.Point(s.x1, s.y1));
            }
        };
        {
            PictureBox::ColumnsGathered gathering(gathered);
            run(gathered, seenGathered);
        }
        run(plain, seenPlain);
        ASSERT_TRUE(std::equal(plain.Pixels(), plain.Pixels() + W * H, gathered.Pixels())) << "round " << round;
        ASSERT_EQ(seenGathered, seenPlain) << "round " << round;
        EXPECT_EQ(gathered.CurrentX, plain.CurrentX);
        EXPECT_EQ(gathered.CurrentY, plain.CurrentY);
    }
    // A look at the pixels while columns are gathered finds them drawn.
    PictureBox p(10, 10);
    PictureBox::ColumnsGathered gathering(p);
    for (int x = 2; x < 8; ++x) p.Line(float(x), 1, float(x), 8, kRed);
    EXPECT_EQ(p.Pixels()[5 * 10 + 4], kRed);
    EXPECT_EQ(p.ToImage().pixelColor(7, 8), QColor(255, 0, 0));
}

TEST(Picture, DeviceContextStartsWithThePicturesOwnColours) {
    const int before = GdiObjectCount();
    {
        PictureBox p(10, 10);
        EXPECT_EQ(GdiObjectCount(), before);
        // A polygon with the picture's own pen and brush: fore colour outline, no fill while the
        // fill style is transparent, the fill colour once it is solid.
        p.ForeColor = kRed;
        const POINTAPI sq[] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}};
        Polygon(p.hDC(), sq, 4);
        EXPECT_EQ(p.Point(1, 1), kRed);
        EXPECT_EQ(p.Point(4, 4), kWhite);
        p.FillStyle = vbFSSolid;
        p.FillColor = kGreen;
        Polygon(p.hDC(), sq, 4);
        EXPECT_EQ(p.Point(4, 4), kGreen);
        // A caller's pen selected and the old one back: the picture's own again.
        HGDIOBJ pen = CreatePen(PS_SOLID, 1, 0);
        HGDIOBJ old = SelectObject(p.hDC(), pen);
        EXPECT_FALSE(DeleteObject(old));
        SelectObject(p.hDC(), old);
        DeleteObject(pen);
    }
    EXPECT_EQ(GdiObjectCount(), before);
}

TEST(Picture, ViewLetsGoOfAPictureThatGoes) {
    auto p = std::make_unique<PictureBox>(10, 10);
    PictureView view(p.get());
    p.reset();
    EXPECT_EQ(view.Picture(), nullptr);
    PictureBox q(5, 5);
    view.SetPicture(&q);   // must not touch the picture that went
    EXPECT_EQ(view.Picture(), &q);
    view.grab();
}
