/*
 * Places and paints the small marks laid over a course picture: a red dot on each selected part
 * and a yellow arrow at the joint where the next part goes in. The two draw routines turn a part
 * record into a MarkPlace, which holds a point in centimetres, an offset in twips and an arrow
 * number. MarkPixelX and MarkPixelY turn that into a pixel, and MarkStamp copies the mark there.
 * The mark pictures sit in the one PARTFORM object and must be loaded before a stamp, so both draw
 * routines call EnsureLoaded first.
 */
#include "view/marks.h"

#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "editing/command_state.h"
#include "editing/edit_common.h"
#include "editing/selection.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "platform/screen.h"
#include "platform/program_folders.h"
#include "view/sheet_view.h"

namespace {

// The twip offsets in the place routines rest on this size: at 15 twips to the pixel, -150 is a
// whole mark and -75 is half of one. A new size needs new offsets there, and a new kSelectPattern.
constexpr int kMarkPixels = 10;
// Set at the end of MarkPicturesLoad. EnsureLoaded then skips the work, while a direct call to
// MarkPicturesLoad still reads the files again.
bool g_loaded = false;

// White doubles as the see-through colour: MarkStamp skips it, so a mark cannot contain visible
// pure white.
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kYellow = RGB(255, 255, 0);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kDarkRed = RGB(128, 0, 0);

// The selection mark: a red dot with a dark red rim.
constexpr const char* kSelectPattern[kMarkPixels] = {
    "..DDDDDD..",
    ".DRRRRRRD.",
    "DRRRRRRRRD",
    "DRRRRRRRRD",
    "DRRRRRRRRD",
    "DRRRRRRRRD",
    "DRRRRRRRRD",
    "DRRRRRRRRD",
    ".DRRRRRRD.",
    "..DDDDDD..",
};

// An arrow head along an axis: u runs from the base (0) to the point (9), v across (0..9).
bool AxisHead(int u, int v) { return std::abs(2 * v + 1 - kMarkPixels) <= kMarkPixels - u; }

// Whether pixel (x, y) of arrow n is yellow. The axis arrows are one wedge turned; a diagonal
// arrow is the half of the square whose right-angled corner points the arrow's way, so that its
// point corner can sit on the joint.
bool ArrowPixel(int n, int x, int y) {
    const int m = kMarkPixels - 1;
    switch (n) {
    // With u = x the column at x = 0 is filled over all ten rows, since |2v - 9| never exceeds 10,
    // and at x = 9 only rows 4 and 5 remain. The next three cases swap or mirror x and y to turn
    // this same wedge.
    case 0: return AxisHead(x, y);          // right
    case 1: return AxisHead(m - y, x);      // up
    case 2: return AxisHead(m - x, y);      // left
    case 3: return AxisHead(y, x);          // down
    case 4: return x >= y;                  // up-right: corner (9, 0)
    case 5: return x + y <= m;              // up-left: corner (0, 0)
    case 6: return y >= x;                  // down-left: corner (0, 9)
    case 7: return x + y >= m;              // down-right: corner (9, 9)
    default: return false;
    }
}

void SetPicture(PictureBox& box, const QImage& image) {
    box.ScaleMode = vbPixels;
    box.SetImage(image);
}

// A file in the program folder takes precedence over the drawn picture. White in such a file is
// see-through as well, because MarkStamp goes by colour alone.
QImage LoadOrBuild(int n, const std::string& file) {
    if (!ProgramDirectory.empty()) {
        const std::string path = FindFileNoCase(ProgramDirectory, file);
        if (!path.empty()) {
            QImage image(QString::fromStdString(path));
            // Only a picture of the mark's size is taken; anything else is not ours.
            if (!image.isNull() && image.width() == kMarkPixels && image.height() == kMarkPixels)
                return image.convertToFormat(QImage::Format_RGB32);
        }
    }
    // Reached when the folder is unset, or the file is absent, unreadable or of another size, so a
    // mark picture always results.
    return MarkPictureBuiltIn(n);
}

void EnsureLoaded() {
    if (!g_loaded) MarkPicturesLoad();
}

// Falls back to 15 twips per pixel when the screen reports zero or less, which keeps the divisions
// in MarkPixelX and MarkPixelY defined.
double Twips(int v) { return v > 0 ? v : 15; }

// v / sqrt(2) as the square root of v x v / 2, single precision.
float Diag(float v) { return static_cast<float>(std::sqrt(static_cast<double>(v) * v / 2.0)); }

bool TurnAllowedState() { return PartsAllSelectCheck(); }

}  // namespace

PartFormMarks& PARTFORM() {
    static PartFormMarks marks;
    return marks;
}

std::string ArrowMarkFile(int n) { return "Arrow" + std::to_string(n) + ".png"; }

// Numbers 0 to 7 give the arrows and 8 the selection dot. For another number ArrowPixel answers
// false throughout, so the picture stays white and stamps nothing.
QImage MarkPictureBuiltIn(int n) {
    QImage image(kMarkPixels, kMarkPixels, QImage::Format_RGB32);
    for (int y = 0; y < kMarkPixels; ++y) {
        for (int x = 0; x < kMarkPixels; ++x) {
            Color c = kWhite;
            if (n == 8) {
                const char ch = kSelectPattern[y][x];
                c = ch == 'R' ? kRed : ch == 'D' ? kDarkRed : kWhite;
            } else if (ArrowPixel(n, x, y)) {
                c = kYellow;
            }
            image.setPixel(x, y, ToQColor(c).rgb());
        }
    }
    return image;
}

void MarkPicturesLoad() {
    PartFormMarks& f = PARTFORM();
    // The index here is the arrow number that InsertMarkPlace returns in MarkPlace, so the order
    // of pctArrow must match the cases of ArrowPixel.
    for (int n = 0; n < 8; ++n) SetPicture(f.pctArrow[static_cast<size_t>(n)], LoadOrBuild(n, ArrowMarkFile(n)));
    SetPicture(f.pctS_Red, LoadOrBuild(8, kSelectMarkFile));
    g_loaded = true;
}

// Copies the mark pixel by pixel with its top left corner at (left, top), in target pixels. Either
// may be negative, in which case just the part inside the target is drawn.
void MarkStamp(PictureBox& target, const PictureBox& mark, int left, int top) {
    const int w = mark.PixelWidth();
    const int h = mark.PixelHeight();
    const int tw = target.PixelWidth();
    const int th = target.PixelHeight();
    const uint32_t* src = mark.Pixels();
    const int mode = target.ScaleMode;
    // PSet is given pixel positions, so the scale mode is switched for the loop and the caller's
    // own mode put back at the end.
    target.ScaleMode = vbPixels;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            // The pixels lie row by row. The mask drops the top byte, without which an opaque
            // white pixel would not equal kWhite.
            const Color c = src[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] & 0xFFFFFFu;
            if (c == kWhite) continue;
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || py < 0 || px >= tw || py >= th) continue;  // cut off by the picture
            target.PSet(static_cast<float>(px), static_cast<float>(py), c);
        }
    }
    target.ScaleMode = mode;
}

// The offset is added after scaling, so a mark keeps its distance from its point at every course
// scale. With 15 twips per pixel an offset of -75 moves it 5 pixels left.
int MarkPixelX(double x, double ox) {
    const double s = ActiveSheet().CourseScale;
    return CLng((x * 576.0 * s + ox) / Twips(ScreenTwipsX));
}

int MarkPixelY(double y, double oy) {
    const double s = ActiveSheet().CourseScale;
    return CLng((y * 576.0 * s + oy) / Twips(ScreenTwipsY));
}

// Finds the middle of a part from its draw code, whose tens digit is also its row in the size
// table. An unknown code returns false and leaves place untouched.
bool SelectMarkPlace(const std::string& record, MarkPlace& place) {
    const int c = RecordCircuitIndex(record);
    const int code = RecordDrawCode(record);
    const int k = code / 10;
    const double X0 = RoundHalfEven(RecordX(record));
    const double Y0 = RoundHalfEven(RecordY(record));
    auto S = [c](int n, int row) { return PartSize(n, row, c); };
    const float R = S(1, 2);
    const float W = S(2, 2);
    // Radius of the curve's centre line, half a width inside R.
    const float rho = R - W / 2;
    const float a = Diag(R);
    // The factors are the cosine and sine of 22.5 degrees, the middle of a 45 degree arc. For code
    // 21 the arc's centre lies at (0, a), so its middle is (rc, a - rs), between the two joints
    // that InsertMarkPlace gives for 210 and 211.
    const float rc = static_cast<float>(rho * 0.9238795325113);
    const float rs = static_cast<float>(rho * 0.3826834323651);
    float dx = 0, dy = 0;
    switch (code) {
    case 11: case 61: case 65: dx = S(1, k) / 2; dy = S(2, k) / 2; break;
    case 12: case 62: case 66: dx = S(2, k) / 2; dy = S(1, k) / 2; break;
    case 31: case 41: dx = S(1, k) / 2; dy = S(2, 1) / 2; break;
    case 32: case 42: dx = S(2, 1) / 2; dy = S(1, k) / 2; break;
    case 51: case 55: dx = S(1, 5) / 2; dy = S(2, 5) / 2; break;
    case 52: case 56: dx = S(2, 5) / 2; dy = S(1, 5) / 2; break;
    case 13: case 14: case 33: case 34: case 43: case 44: case 53: case 54:
    case 57: case 58: case 63: case 64: case 67: case 68: {
        // A length by width rectangle turned 45 degrees fills a square of side (length + width) /
        // sqrt(2). For 100 by 20 that is 70.71 + 14.14 = 84.85, with the middle at 42.43 both
        // ways.
        const float D = Diag(S(1, k)) + Diag(S(2, k));
        dx = D / 2;
        dy = D / 2;
        break;
    }
    case 21: dx = rc; dy = a - rs; break;
    case 22: dx = rs; dy = R - rc; break;
    case 23: dx = a - rs; dy = R - rc; break;
    case 24: dx = R - rc; dy = a - rs; break;
    case 25: dx = R - rc; dy = rs; break;
    case 26: dx = a - rs; dy = rc; break;
    case 27: dx = rs; dy = rc; break;
    case 28: dx = rc; dy = rs; break;
    default: return false;
    }
    // Half a mark back on both axes centres the dot on the point. The arrow number is a filler
    // here, as SelectMarkDraw does not read it.
    place = MarkPlace{X0 + dx, Y0 + dy, -75, -75, 0};
    return true;
}

// Finds the joint at one end of a part and the arrow that points out through it. The part code
// splits into kind, direction and end: 231 is kind 2, direction 3, end 1. On false, place is
// untouched.
bool InsertMarkPlace(const std::string& record, MarkPlace& place) {
    const int code = RecordPartCode(record);
    if (!IsPartCode(code)) return false;
    const int c = RecordCircuitIndex(record);
    const int kind = code / 100;
    int d = (code / 10) % 10;
    const int e = code % 10;
    const double X0 = RoundHalfEven(RecordX(record));
    const double Y0 = RoundHalfEven(RecordY(record));
    // Half a pixel in twips, used to nudge an arrow sideways, since a mark ten pixels wide has no
    // middle pixel to set on the joint.
    const double hx = Twips(ScreenTwipsX) / 2.0;
    const double hy = Twips(ScreenTwipsY) / 2.0;
    auto S = [c](int n, int row) { return PartSize(n, row, c); };

    if (kind == 2) {
        const float R = S(1, 2);
        const float W = S(2, 2);
        const float rho = R - W / 2;
        const float a = Diag(R);
        const float w = Diag(W / 2);
        const float halfW = W / 2;
        float jx = 0, jy = 0;
        int n = 0;
        double ox = 0, oy = 0;
        // Each joint is the middle of an end face on the centre line. For 211 this is rho /
        // sqrt(2) = a - w across and a - (a - w) = w down.
        switch (code) {
        case 210: jx = rho; jy = a; n = 3; ox = -75 + hx; oy = -150; break;
        case 211: jx = a - w; jy = w; n = 5; ox = 0; oy = 0; break;
        case 220: jx = a - w; jy = R - a + w; n = 7; ox = -112.5; oy = -112.5; break;
        case 221: jx = 0; jy = halfW; n = 2; ox = 0; oy = -75 - hy; break;
        case 230: jx = a; jy = halfW; n = 0; ox = -150 + hx; oy = -75; break;
        case 231: jx = w; jy = R - a + w; n = 6; ox = 0; oy = -150; break;
        case 240: jx = R - a + w; jy = w; n = 4; ox = -150; oy = 0; break;
        case 241: jx = halfW; jy = a; n = 3; ox = -75 - hx; oy = -150; break;
        case 250: jx = R - a + w; jy = a - w; n = 7; ox = -150; oy = -150; break;
        case 251: jx = halfW; jy = 0; n = 1; ox = -75 + hx; oy = 0; break;
        case 260: jx = a; jy = rho; n = 0; ox = -150; oy = -75 + hy; break;
        case 261: jx = w; jy = a - w; n = 5; ox = 0; oy = 0; break;
        case 270: jx = a - w; jy = a - w; n = 4; ox = -150; oy = 0; break;
        case 271: jx = 0; jy = rho; n = 2; ox = 0; oy = -75 - hy; break;
        case 280: jx = a - w; jy = a - w; n = 6; ox = 0; oy = -150; break;
        case 281: jx = rho; jy = 0; n = 1; ox = -75 - hx; oy = 0; break;
        default: return false;
        }
        place = MarkPlace{X0 + jx, Y0 + jy, ox, oy, n};
        return true;
    }

    // The straight-running kinds. Banks 5..8 and the diagonal waves 7, 8 have the joints of
    // directions 1..4; the axis waves 5, 6 too, their track on the other side of the swing.
    bool swing = false;
    if (kind == 6 && d >= 5) d -= 4;
    if (kind == 5 && d >= 7) d -= 4;
    // Must follow the step above, which has already brought 7 and 8 down to 3 and 4. Code 551
    // becomes direction 1, end 1 with swing set, and so takes case 11 with the wider half.
    if (kind == 5 && (d == 5 || d == 6)) {
        d -= 4;
        swing = true;
    }
    const float L = S(1, kind);
    const float W = S(2, kind);
    const float half = swing ? W / 2 + S(0, 5) : W / 2;
    const float p = Diag(L);
    // On a diagonal the end face spans a square of side 2q, so its middle is (q, q), and the other
    // end lies p further along. Length 100 and width 20 give q = 7.07 and pq = 77.78.
    const float q = Diag(W) / 2;
    const float pq = p + q;
    float jx = 0, jy = 0;
    int n = 0;
    double ox = 0, oy = 0;
    // The offset puts the arrow's point on the joint and its body over the part. In case 10 the
    // right arrow ends at jx = L, so it starts a full mark (-150) to the left; in case 11 the left
    // arrow starts at the joint itself.
    switch (d * 10 + e) {
    case 10: jx = L; jy = half; n = 0; ox = -150; oy = -75 + hy; break;
    case 11: jx = 0; jy = half; n = 2; ox = 0; oy = -75 - hy; break;
    case 20: jx = half; jy = L; n = 3; ox = -75 + hx; oy = -150; break;
    case 21: jx = half; jy = 0; n = 1; ox = -75 - hx; oy = 0; break;
    case 30: jx = pq; jy = pq; n = 7; ox = -150; oy = -150; break;
    case 31: jx = q; jy = q; n = 5; ox = 0; oy = 0; break;
    case 40: jx = pq; jy = q; n = 4; ox = -150; oy = 0; break;
    case 41: jx = q; jy = pq; n = 6; ox = 0; oy = -150; break;
    default: return false;
    }
    place = MarkPlace{X0 + jx, Y0 + jy, ox, oy, n};
    return true;
}

// Besides stamping the dots, this brings the Turn and edit buttons into line with the selection,
// so it also matters when nothing is selected.
void SelectMarkDraw() {
    EnsureLoaded();
    Sheet& sheet = ActiveSheet();
    PictureBox& picture = CoursePicture(SheetNo);
    picture.AutoRedraw = false;
    picture.ScaleMode = vbPixels;
    const int n = ChainLength(sheet.CourseParts);
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (!sheet.PartsSelect[0][static_cast<size_t>(i)]) continue;
        // Set before the place is looked up: a selected part whose code has no mark place still
        // switches the edit buttons on.
        any = true;
        MarkPlace place;
        if (!SelectMarkPlace(sheet.CourseParts[static_cast<size_t>(i)], place)) continue;
        MarkStamp(picture, PARTFORM().pctS_Red, MarkPixelX(place.X, place.OffsetX), MarkPixelY(place.Y, place.OffsetY));
    }
    KorvanState& k = Korvan();
    if (k.tlbEditMode.Buttons("Edit").Value == 1) {
        const bool all = TurnAllowedState();
        k.tlbEditMode.Buttons("Turn").Enabled = all;
        k.Menu("mnuTurn").Enabled = all;
        ControlsChanged();
    }
    // Switched off first, so that the final state depends on this pass alone and an emptied
    // selection leaves them off.
    EditButtonOff();
    if (any) EditButtonOn();
}

void InsertMarkDraw() {
    EnsureLoaded();
    Sheet& sheet = ActiveSheet();
    // An empty first record means an empty chain, which has no joint to point at.
    if (RecordEmpty(sheet.CourseParts[0])) return;
    PictureBox& picture = CoursePicture(SheetNo);
    picture.AutoRedraw = false;
    picture.ScaleMode = vbPixels;
    MarkPlace place;
    // An insertion point past the end of this chain has no part to mark.
    if (!InsertMarkPlace(ChainRecord(sheet.CourseParts, sheet.InsertIndex), place)) return;
    MarkStamp(picture, PARTFORM().pctArrow[static_cast<size_t>(place.Arrow)], MarkPixelX(place.X, place.OffsetX),
              MarkPixelY(place.Y, place.OffsetY));
}
