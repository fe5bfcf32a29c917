// Where the selection mark and the insertion arrows land, for every part code.
#include "editing/edit_fixture.h"

#include <cmath>

#include "view/marks.h"
#include "platform/numbers.h"
#include "test_support.h"
#include "platform/program_folders.h"
#include "view/sheet_view.h"

using namespace edit_test;

namespace {

constexpr Color kWhiteColor = RGB(255, 255, 255);
constexpr double kScale = 0.1;   // 1/10
// The two coordinates differ, so a placement that swaps x and y gives a different pixel.
constexpr float kAnchorX = 20, kAnchorY = 15;

// The box starts inside out so that the first coloured pixel sets all four sides. With nothing
// drawn it stays that way, so check count before trusting the sides.
struct Stamp {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
};

// Clears the course picture to white, stamps, and finds the box of the coloured pixels.
template <typename F>
Stamp StampOf(F draw) {
    PictureBox& pic = CoursePicture(0);
    pic.Resize(500, 500);
    pic.SetBackColor(kWhiteColor);
    pic.Cls();
    draw();
    Stamp s;
    // The mask drops the top byte of a pixel, so only its colour decides whether it counts as ink.
    for (int y = 0; y < pic.PixelHeight(); ++y)
        for (int x = 0; x < pic.PixelWidth(); ++x)
            if ((pic.Pixels()[static_cast<size_t>(y * pic.PixelWidth() + x)] & 0xFFFFFFu) != kWhiteColor) {
                s.left = std::min(s.left, x);
                s.top = std::min(s.top, y);
                s.right = std::max(s.right, x);
                s.bottom = std::max(s.bottom, y);
                ++s.count;
            }
    return s;
}

// Centimetres become twips (576 each, times the scale), the offset in twips is added, and 15 twips
// make a pixel. For 20 cm and -75: (1152 - 75) / 15 = 71.8, which rounds to 72.
int Px(double cm, double offset) { return CLng((cm * 576 * kScale + offset) / 15); }

float S(int i, int row) { return PartSize(i, row, 1); }
// A length laid at 45 degrees takes v / sqrt(2) along x and the same along y: 10 gives about 7.07.
float Dg(float v) { return static_cast<float>(std::sqrt(double(v) * v / 2)); }

// The arrow whose heading is h.
int ArrowOfHeading(int h) {
    // The upright headings take arrows 0 to 3 and the diagonal ones 4 to 7. The default is meant
    // for 315, but any unlisted heading would land there too.
    switch (h) {
    case 0: return 0;
    case 90: return 1;
    case 180: return 2;
    case 270: return 3;
    case 45: return 4;
    case 135: return 5;
    case 225: return 6;
    default: return 7;
    }
}

// The centre of a curve's circle from its anchor (by draw code).
void CurveCentre(int drawCode, double& x, double& y) {
    // The anchor is the top left corner of the box around the whole wedge, centre included. Code
    // 23 spans 90 to 135 degrees, so it reaches a to the left of the centre and R above it, which
    // puts the centre at X + a, Y + R.
    const double R = S(1, 2), a = Dg(S(1, 2));
    const double X = kAnchorX, Y = kAnchorY;
    switch (drawCode) {
    case 21: x = X; y = Y + a; break;
    case 22: x = X; y = Y + R; break;
    case 23: x = X + a; y = Y + R; break;
    case 24: x = X + R; y = Y + a; break;
    case 25: x = X + R; y = Y; break;
    case 26: x = X + a; y = Y; break;
    default: x = X; y = Y; break;
    }
}

void Prepare() {
    Fresh(6);
    // Px works with kScale, so the sheet has to carry the same scale or the expected pixels would
    // not match.
    Active().CourseScale = static_cast<float>(kScale);
    MarkPicturesLoad();
}

}  // namespace

TEST_F(EditTest, InsertionArrowSitsOnTheExitJointOfEveryPartCode) {
    Prepare();
    // Half a pixel in twips. It shifts the sideways offset of the upright arrows, with a sign that
    // depends on the heading: -75 + 7.5 for 0, -75 - 7.5 for 180.
    const double hx = 7.5, hy = 7.5;
    for (int code : AllPartCodes()) {
        Active().CourseParts[0] = MakeRecord(6, code / 100, code / 10 % 10, code % 10, 0, kAnchorX, kAnchorY);
        Active().InsertIndex = 0;
        const int heading = ExitHeading(code);
        const int n = ArrowOfHeading(heading);
        // The exit joint on the centre line.
        double jx = 0, jy = 0;
        if (code / 100 == 2) {
            MarkPlace place;
            // For curves the joint comes from the code under test, so the checks below tie it to
            // the geometry before it is used as the expected place.
            ASSERT_TRUE(InsertMarkPlace(Active().CourseParts[0], place));
            jx = place.X;
            jy = place.Y;
            // It lies on the centre line of the curve, where the course runs along the heading.
            double cx, cy;
            CurveCentre(code / 10, cx, cy);
            // The outer radius less half the track width is the radius of the centre line.
            const double rho = S(1, 2) - S(2, 2) / 2;
            EXPECT_NEAR(std::hypot(jx - cx, jy - cy), rho, 0.02) << code;
            const double t = heading * M_PI / 180;
            // With y growing downwards the heading's direction is (cos t, -sin t). Its product
            // with the radius is zero only if the two are perpendicular; for heading 90 this means
            // the joint lies level with the centre.
            EXPECT_NEAR((jx - cx) * std::cos(t) - (jy - cy) * std::sin(t), 0, 0.02) << code;
        } else {
            const int k = code / 100;
            const int d = code / 10 % 10;
            const float L = S(1, k), W = S(2, k);
            // For k = 5 with d 5 or 6 the joint lies S(0, 5) further across than the middle of the
            // width.
            const float half = (k == 5 && (d == 5 || d == 6)) ? W / 2 + S(0, 5) : W / 2;
            // On a diagonal, p is what the run takes along each axis and q what half the width
            // takes. The bounding square has side p + 2q, and the centre line starts and ends q
            // inside it.
            const float p = Dg(L), q = Dg(W) / 2;
            const double X0 = kAnchorX, Y0 = kAnchorY;
            // Headings turn anticlockwise on the picture: 90 leaves at the top edge, so jy stays
            // at Y0, and 270 leaves at the bottom, at Y0 + L.
            switch (heading) {
            case 0: jx = X0 + L; jy = Y0 + half; break;
            case 180: jx = X0; jy = Y0 + half; break;
            case 270: jx = X0 + half; jy = Y0 + L; break;
            case 90: jx = X0 + half; jy = Y0; break;
            case 315: jx = X0 + (p + q); jy = Y0 + (p + q); break;
            case 135: jx = X0 + q; jy = Y0 + q; break;
            case 45: jx = X0 + (p + q); jy = Y0 + q; break;
            default: jx = X0 + q; jy = Y0 + (p + q); break;
            }
        }
        // The arrow inside the part against the joint, by its direction.
        double ox = 0, oy = 0;
        // These offsets, in twips, lead from the joint to the picture's top left corner. The arrow
        // is 10 pixels or 150 twips wide, so -150 ends it at the joint, 0 starts it there and -75
        // centres it.
        switch (n) {
        case 0: ox = -150; oy = -75 + hy; break;
        case 2: ox = 0; oy = -75 - hy; break;
        case 3: ox = -75 + hx; oy = -150; break;
        case 1: ox = -75 - hx; oy = 0; break;
        case 7: ox = -150; oy = -150; break;
        case 5: ox = 0; oy = 0; break;
        case 4: ox = -150; oy = 0; break;
        default: ox = 0; oy = -150; break;
        }
        // The curve rows that differ from that pattern.
        if (code == 220) ox = oy = -112.5;
        if (code == 230) { ox = -150 + hx; oy = -75; }
        if (code == 241) ox = -75 - hx;
        if (code == 251) ox = -75 + hx;

        const Stamp st = StampOf([] { InsertMarkDraw(); });
        const QImage arrow = MarkPictureBuiltIn(n);
        // The white margin of the arrow does not show in the stamp's box. Its first coloured
        // column and row are therefore taken off to get back to the picture's corner.
        int ax = 10, ay = 10;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if ((arrow.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) { ax = std::min(ax, x); ay = std::min(ay, y); }
        EXPECT_EQ(st.left - ax, Px(jx, ox)) << code;
        EXPECT_EQ(st.top - ay, Px(jy, oy)) << code;
        // The picture stamped is the arrow of the exit heading, pixel for pixel.
        PictureBox& pic = CoursePicture(0);
        const int left = Px(jx, ox), top = Px(jy, oy);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // Comparing single pixels also catches a wrong arrow whose box happens to be the
                // same size.
                const bool coloured = (arrow.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
                const Color got = pic.Pixels()[static_cast<size_t>((top + y) * pic.PixelWidth() + left + x)] & 0xFFFFFFu;
                ASSERT_EQ(got, coloured ? RGB(255, 255, 0) : kWhiteColor) << code << " " << x << "," << y;
            }
    }
}

TEST_F(EditTest, SelectionMarkSitsOnTheMiddleOfEveryPartShape) {
    Prepare();
    SetMode("Edit");
    for (int drawCode : AllDrawCodes()) {
        const int k = drawCode / 10, d = drawCode % 10;
        Active().CourseParts[0] = MakeRecord(6, k, d, 0, 0, kAnchorX, kAnchorY);
        Select(0, 0);
        double cx, cy;
        if (k == 2) {
            CurveCentre(drawCode, cx, cy);
            const float rho = S(1, 2) - S(2, 2) / 2;
            // Each curve spans 45 degrees, and the mark goes on the middle angle: d = 3 gives 22.5
            // + 90 = 112.5.
            const double t = (22.5 + 45 * (d - 1)) * M_PI / 180;
            cx += rho * std::cos(t);
            cy -= rho * std::sin(t);
        } else {
            // The middle of the run; across it the half width of a straight for the lane
            // changes, and the swing left out for the waves.
            const float L = S(1, k);
            const float W = (k == 3 || k == 4) ? S(2, 1) : S(2, k);
            // Directions repeat after four, so d = 5 is measured like d = 1.
            const int axis = (d - 1) % 4;  // 0 along X, 1 along Y, 2 and 3 diagonal
            if (axis == 0) { cx = kAnchorX + L / 2; cy = kAnchorY + W / 2; }
            else if (axis == 1) { cx = kAnchorX + W / 2; cy = kAnchorY + L / 2; }
            else {
                const float D = Dg(S(1, k)) + Dg(S(2, k));
                cx = kAnchorX + D / 2;
                cy = kAnchorY + D / 2;
            }
        }
        const Stamp st = StampOf([] { SelectMarkDraw(); });
        // The mark is 10 pixels wide, so its corner lies 75 twips before the centre. The box sides
        // are inclusive, hence the difference of 9 below.
        EXPECT_EQ(st.left, Px(cx, -75)) << drawCode;
        EXPECT_EQ(st.top, Px(cy, -75)) << drawCode;
        EXPECT_EQ(st.right - st.left, 9) << drawCode;
        EXPECT_EQ(st.bottom - st.top, 9) << drawCode;
    }
}

TEST_F(EditTest, MarksUseWholeCentimetresHalfToEven) {
    Prepare();
    SetMode("Edit");
    // 12.5 cm is marked as 12, 13.5 as 14.
    for (auto [x, asIf] : {std::pair{12.5f, 12.0f}, {13.5f, 14.0f}}) {
        Active().CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, x, 0);
        Select(0, 0);
        const Stamp st = StampOf([] { SelectMarkDraw(); });
        // Half of the 34.5 cm run is added after rounding. For 12.5 the mark is at 12 + 17.25 =
        // 29.25 cm, pixel 107; without rounding it would be pixel 109.
        EXPECT_EQ(st.left, Px(asIf + 34.5f / 2, -75)) << x;
    }
}

TEST_F(EditTest, SelectionMarksSetTheCommands) {
    Prepare();
    SetMode("Edit");
    // Empty chain: nothing stamped, Cut/Copy/Delete off, Turn on.
    Stamp st = StampOf([] { SelectMarkDraw(); });
    EXPECT_EQ(st.count, 0);
    EXPECT_FALSE(Korvan().tlbMain.Buttons("Cut").Enabled);
    EXPECT_TRUE(Korvan().tlbEditMode.Buttons("Turn").Enabled);
    EXPECT_TRUE(Korvan().Menu("mnuTurn").Enabled);
    Build({11, 11, 11});
    // A part from inside the chain is selected first, which turns Turn off; the whole chain,
    // selected further down, turns it on again.
    Select(1, 1);
    st = StampOf([] { SelectMarkDraw(); });
    EXPECT_GT(st.count, 0);
    for (auto [key, menu] : {std::pair{"Cut", "mnuCut"}, {"Copy", "mnuCopy"}, {"Delete", "mnuDelete"}}) {
        EXPECT_TRUE(Korvan().tlbMain.Buttons(key).Enabled);
        EXPECT_TRUE(Korvan().Menu(menu).Enabled);
    }
    EXPECT_FALSE(Korvan().tlbEditMode.Buttons("Turn").Enabled);
    EXPECT_FALSE(Korvan().Menu("mnuTurn").Enabled);
    Select(0, 2);
    // The stamp is ignored here: the draw is called because it also updates the buttons and menus.
    StampOf([] { SelectMarkDraw(); });
    EXPECT_TRUE(Korvan().tlbEditMode.Buttons("Turn").Enabled);
    Select(0, -1);
    // Parts remain in the chain but none is selected. Unlike the empty chain above, this leaves
    // Turn off.
    for (auto& f : Active().PartsSelect) f.fill(false);
    StampOf([] { SelectMarkDraw(); });
    EXPECT_FALSE(Korvan().tlbMain.Buttons("Delete").Enabled);
    EXPECT_FALSE(Korvan().Menu("mnuDelete").Enabled);
    EXPECT_FALSE(Korvan().tlbEditMode.Buttons("Turn").Enabled);
}

TEST_F(EditTest, NoArrowForAnEmptyChainOrAnInsertionPointPastTheEnd) {
    Prepare();
    EXPECT_EQ(StampOf([] { InsertMarkDraw(); }).count, 0);
    Build({11});
    // The chain holds one part, so index 5 points at no record.
    Active().InsertIndex = 5;
    EXPECT_EQ(StampOf([] { InsertMarkDraw(); }).count, 0);
}

TEST_F(EditTest, MarkAtThePicturesEdgeIsCutOff) {
    Prepare();
    PictureBox small(4, 4);
    small.SetBackColor(kWhiteColor);
    small.Cls();
    // Only the mark's bottom-right three by three pixels fall in; the rounded rim leaves three
    // of them white.
    MarkStamp(small, PARTFORM().pctS_Red, -7, -7);
    int coloured = 0;
    for (int i = 0; i < 16; ++i) coloured += (small.Pixels()[i] & 0xFFFFFFu) != kWhiteColor;
    // The mark covers -7 to 2 on both axes, so nine pixels fall in the picture; less the three
    // white ones, six remain.
    EXPECT_EQ(coloured, 6);
}

TEST_F(EditTest, ShippedMarkPicturesMatchTheBuiltInOnes) {
    ProgramDirectory = korvan_test::DataDir();
    MarkPicturesLoad();
    // Numbers 0 to 7 are the arrows and 8 is the selection mark.
    for (int n = 0; n <= 8; ++n) {
        const std::string file = n < 8 ? ArrowMarkFile(n) : std::string(kSelectMarkFile);
        QImage shipped(QString::fromStdString(korvan_test::DataDir() + "/" + file));
        ASSERT_FALSE(shipped.isNull()) << file;
        // Images are compared in one common format, since equal colours stored in different
        // formats need not compare equal.
        EXPECT_EQ(shipped.convertToFormat(QImage::Format_RGB32), MarkPictureBuiltIn(n)) << file;
    }
    // A missing folder falls back to the same pictures.
    ProgramDirectory = "/nonexistent";
    // Changing the folder has no effect on pictures already loaded, so they are loaded again
    // before the comparison.
    MarkPicturesLoad();
    EXPECT_EQ(PARTFORM().pctArrow[3].ToImage().convertToFormat(QImage::Format_RGB32), MarkPictureBuiltIn(3));
    EXPECT_EQ(PARTFORM().pctS_Red.ToImage().convertToFormat(QImage::Format_RGB32), MarkPictureBuiltIn(8));
}
