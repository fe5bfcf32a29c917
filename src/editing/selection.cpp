/*
 * Turns a click on the course into a selected run or an insertion point. PartsHitBox gives a
 * part's upright bounding box, PartsHitCheck tests the sheet's PointX and PointY against it, and
 * the two setters walk the chain with that test. PartsSelect row 0 holds the selection, row 1 the
 * parts behind it or behind the insertion point.
 */
#include "editing/selection.h"

#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "editing/edit_common.h"

// True while a click waits to be handled; SelectRangeSet and InsertPointSet each use it up.
bool PointClick = false;

namespace {

// v / sqrt(2) as the square root of v x v / 2, in single precision.
float Diag(float v) { return static_cast<float>(std::sqrt(static_cast<double>(v) * v / 2.0)); }

}  // namespace

bool PartsHitBox(int index, HitBox& box) {
    const Sheet& sheet = ActiveSheet();
    const std::string& rec = ChainRecord(sheet.CourseParts, index);
    const int c = RecordCircuitIndex(rec);
    const float X = RecordX(rec);
    const float Y = RecordY(rec);
    const int code = RecordDrawCode(rec);
    const int k = code / 10;
    auto S = [c](int n, int row) { return PartSize(n, row, c); };
    const float R = S(1, 2);
    // The inner edge of a curve: entry 7 on Oval, entry 9 on Jr, as the curve is drawn.
    const float r = S(c == 1 ? 9 : 7, 2);
    float l, rt, t, b;
    switch (code) {
    case 11: case 31: case 41: case 61: case 65:
        l = X; rt = X + S(1, k); t = Y; b = Y + S(2, k);
        break;
    case 12: case 32: case 42: case 62: case 66:
        l = X; rt = X + S(2, k); t = Y; b = Y + S(1, k);
        break;
    case 13: case 14: case 33: case 34: case 43: case 44: case 53: case 54:
    case 57: case 58: case 63: case 64: case 67: case 68: {
        // A rectangle turned by 45 degrees spans (a + b) / sqrt(2) both ways: sides 10 and 4 give
        // 7.07 + 2.83 = 9.90.
        const float D = Diag(S(1, k)) + Diag(S(2, k));
        l = X; rt = X + D; t = Y; b = Y + D;
        break;
    }
    case 51: case 55:
        l = X; rt = X + S(1, 5); t = Y; b = Y + (S(2, 5) + S(0, 5));
        break;
    case 52: case 56:
        l = X; rt = X + (S(2, 5) + S(0, 5)); t = Y; b = Y + S(1, 5);
        break;
    case 21: case 28:
        // The box covers only the arc's band: with R 10 and r 8 it runs from X + 5.66 to X + 10
        // and is 7.07 high.
        l = X + Diag(r); rt = X + R; t = Y; b = Y + Diag(R);
        break;
    case 22: case 23:
        l = X; rt = X + Diag(R); t = Y; b = Y + (R - Diag(r));
        break;
    case 24: case 25:
        l = X; rt = X + (R - Diag(r)); t = Y; b = Y + Diag(R);
        break;
    case 26: case 27:
        l = X; rt = X + Diag(R); t = Y + Diag(r); b = Y + R;
        break;
    default:
        // An unlisted draw code leaves box unwritten, and PartsHitCheck then reports a miss.
        return false;
    }
    box = HitBox{l, rt, t, b};
    return true;
}

bool PartsHitCheck(int index) {
    const Sheet& sheet = ActiveSheet();
    HitBox box;
    if (!PartsHitBox(index, box)) return false;
    const float px = static_cast<float>(sheet.PointX);
    const float py = static_cast<float>(sheet.PointY);
    if (!(box.Left <= px && px <= box.Right && box.Top <= py && py <= box.Bottom)) return false;
    // TierNo -1: every tier is edited; otherwise only the parts on that tier.
    return sheet.TierNo < 0 || RecordTier(ChainRecord(sheet.CourseParts, index)) == sheet.TierNo;
}

// Keeps the selection one unbroken run. With part 2 selected, a click on 5 selects 2 to 5; a click
// on 3 then changes nothing, as the gap is refilled, while a click on 5 shortens the run to 2 to
// 4.
void SelectRangeSet() {
    Sheet& sheet = ActiveSheet();
    auto& selected = sheet.PartsSelect[0];
    auto& after = sheet.PartsSelect[1];
    const int n = ChainLength(sheet.CourseParts);
    int first = 9999, last = -1;
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<size_t>(i);
        if (PointClick && PartsHitCheck(i)) selected[u] = !selected[u];
        if (selected[u]) {
            last = i;
            if (i < first) first = i;
        }
        after[u] = false;
    }
    for (int i = first; i < last; ++i) selected[static_cast<size_t>(i)] = true;
    // Without the test on last, an empty selection would mark the whole chain as lying behind it.
    for (int i = last + 1; last >= 0 && i < n; ++i) after[static_cast<size_t>(i)] = true;
    PointClick = false;
}

void InsertPointSet() {
    Sheet& sheet = ActiveSheet();
    const int n = ChainLength(sheet.CourseParts);
    if (PointClick) {
        int index = n > 0 ? n - 1 : 0;  // beside the course: the last part
        for (int i = 0; i < n; ++i) {
            if (PartsHitCheck(i)) {
                index = i;
                // Where boxes overlap the lowest index wins, whereas SelectRangeSet toggles every
                // part hit.
                break;
            }
        }
        sheet.InsertIndex = index;
    }
    PointClick = false;
    // An InsertIndex of -1 marks the whole chain, the insertion point then lying before part 0.
    for (int i = sheet.InsertIndex + 1; i >= 0 && i < n; ++i) sheet.PartsSelect[1][static_cast<size_t>(i)] = true;
}

// An empty chain counts as fully selected.
bool PartsAllSelectCheck() {
    const Sheet& sheet = ActiveSheet();
    const int n = ChainLength(sheet.CourseParts);
    for (int i = 0; i < n; ++i)
        if (!sheet.PartsSelect[0][static_cast<size_t>(i)]) return false;
    return true;
}
