/*
 * Works out where the active chain is entered and left, as points in the frame of the part
 * anchors. JointOffsets gives the two joints of a shape relative to its anchor, RecordJoint picks
 * one by the end digit and adds the record's own position, and the two Calc functions put the
 * results into the four shared globals. EndJointCalc finishes by calling StartJointCalc, so one
 * call brings both ends up to date. A record without a known code leaves the globals as they were,
 * so they can still hold values from an earlier call or another sheet.
 */
#include "rules/joint_points.h"

#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"

float StartJointX = 0;
float StartJointY = 0;
float EndJointX = 0;
float EndJointY = 0;

namespace {

// P / sqrt(2) as the system computes it: the square root of P x P / 2 in double precision.
double Diagonal(float p) {
    // Widened before squaring, so the product is not rounded to single precision.
    const double v = static_cast<double>(p);
    return std::sqrt(v * v / 2.0);
}

// Length A, width B and sideways shift S of a straight-like shape (kinds 1, 3, 4, 5, 6). The
// lane changes of directions 1 and 2 take their joint width from the straight.
bool StraightMeasures(int drawCode, int c, float& a, float& b, float& s) {
    const int kind = drawCode / 10, d = drawCode % 10;
    s = 0;
    switch (kind) {
    case 1:
        if (d < 1 || d > 4) return false;
        a = PartSize(1, 1, c);
        b = PartSize(2, 1, c);
        return true;
    case 3:
    case 4:
        if (d < 1 || d > 4) return false;
        a = PartSize(1, kind, c);
        b = d <= 2 ? PartSize(2, 1, c) : PartSize(2, kind, c);
        return true;
    case 5:
        if (d < 1 || d > 8) return false;
        a = PartSize(1, 5, c);
        b = PartSize(2, 5, c);
        // Only directions 5 and 6 move their joints sideways; the other waves keep s at 0.
        if (d == 5 || d == 6) s = PartSize(0, 5, c);
        return true;
    case 6:
        if (d < 1 || d > 8) return false;
        a = PartSize(1, 6, c);
        b = PartSize(2, 6, c);
        return true;
    default:
        return false;
    }
}

}  // namespace

bool JointOffsets(int drawCode, int c, ShapeJoint& first, ShapeJoint& second) {
    const int kind = drawCode / 10, d = drawCode % 10;
    if (kind == 2) {
        if (d < 1 || d > 8) return false;
        const double r = PartSize(0, 2, c);    // centre-line radius
        const double ro = PartSize(1, 2, c);   // outer radius
        const double w = PartSize(2, 1, c);    // joint width
        const double r2 = Diagonal(PartSize(0, 2, c));
        const double ro2 = Diagonal(PartSize(1, 2, c));
        const double w22 = Diagonal(PartSize(2, 1, c)) / 2.0;
        switch (d) {
        case 1: first = {r2, w22}; second = {r, ro2}; break;
        case 2: first = {0, w / 2}; second = {r2, ro - r2}; break;
        case 3: first = {w22, ro - r2}; second = {ro2, w / 2}; break;
        case 4: first = {w / 2, ro2}; second = {ro - r2, w22}; break;
        case 5: first = {w / 2, 0}; second = {ro - r2, r2}; break;
        case 6: first = {w22, r2}; second = {ro2, r}; break;
        case 7: first = {0, r}; second = {r2, r2}; break;
        default: first = {r, 0}; second = {r2, r2}; break;
        }
        return true;
    }
    float a = 0, b = 0, s = 0;
    if (!StraightMeasures(drawCode, c, a, b, s)) return false;
    const double h = static_cast<double>(b) / 2.0;
    const double q = Diagonal(b) / 2.0;
    const double m = Diagonal(a);
    const double sh = static_cast<double>(s) + h;
    // Directions d and d + 4 share a case: 7 gives (7 - 1) % 4 + 1 = 3. On the diagonals, a = 10
    // and b = 8 give m = 7.07 and q = 2.83, so case 3 runs from (2.83, 2.83) to (9.90, 9.90).
    switch ((d - 1) % 4 + 1) {
    case 1: first = {0, sh}; second = {a, sh}; break;
    case 2: first = {sh, 0}; second = {sh, a}; break;
    case 3: first = {q, q}; second = {m + q, m + q}; break;
    default: first = {q, m + q}; second = {m + q, q}; break;
    }
    return true;
}

namespace {

// The joint by which a record is entered (entry true) or left; false for a code none of the 72.
bool RecordJoint(const std::string& record, int c, bool entry, float& x, float& y) {
    const int code = RecordPartCode(record);
    if (!IsPartCode(code)) return false;
    ShapeJoint first, second;
    if (!JointOffsets(code / 10, c, first, second)) return false;
    // Entering with end digit 0 and leaving with end digit 1 both use the first joint. For code
    // 211, entry compares false with true and so takes the second.
    const bool useFirst = (code % 10 == 0) == entry;
    const ShapeJoint& j = useFirst ? first : second;
    x = static_cast<float>(static_cast<double>(RecordX(record)) + j.dx);
    y = static_cast<float>(static_cast<double>(RecordY(record)) + j.dy);
    return true;
}

int ChainCircuitIndex(const PartChain& chain) {
    // The first record's circuit digit sets the sizes for the whole chain.
    return RecordCircuitDigit(chain[0]) == 6 ? 1 : 0;
}

}  // namespace

void StartJointCalc() {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return;
    const PartChain& chain = Sheets[static_cast<size_t>(SheetNo)].CourseParts;
    if (RecordEmpty(chain[0])) return;
    float x = 0, y = 0;
    if (RecordJoint(chain[0], ChainCircuitIndex(chain), true, x, y)) {
        StartJointX = x;
        StartJointY = y;
    }
}

int EndJointCalc() {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return 0;
    const PartChain& chain = Sheets[static_cast<size_t>(SheetNo)].CourseParts;
    const int c = ChainCircuitIndex(chain);
    int n = 0;
    while (n < kMaxParts && !RecordEmpty(chain[static_cast<size_t>(n)])) {
        float x = 0, y = 0;
        // A record with an unknown code is still counted but leaves the end joint at the last
        // known one: with three records and the third unknown, the result is 3 and the joint is
        // the second's.
        if (RecordJoint(chain[static_cast<size_t>(n)], c, false, x, y)) {
            EndJointX = x;
            EndJointY = y;
        }
        ++n;
    }
    StartJointCalc();
    return n;
}
