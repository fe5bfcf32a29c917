#include "rules/measurement.h"

#include <cmath>
#include <string>

#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "platform/controls.h"
#include "platform/numbers.h"

std::array<int, kCategories> PartsUseCount{};

namespace {

double Half45(double v) { return std::sqrt(v * v / 2.0); }

}  // namespace

PartExtent PartBoxSize(std::string_view record) {
    const int drawCode = RecordDrawCode(record);
    if (!IsDrawCode(drawCode)) return {};
    const int c = RecordCircuitIndex(record);
    const int kind = drawCode / 10;
    const int direction = drawCode % 10;
    const double L = PartSize(1, kind, c);
    const double W = PartSize(2, kind, c);
    PartExtent box;
    if (kind == 2) {
        // A 45-degree sector of radius R: R along the axis on which it ends, R/sqrt(2) across.
        const double R = PartSize(1, 2, c);
        const bool wide = direction == 1 || direction == 4 || direction == 5 || direction == 8;
        box.w = static_cast<float>(wide ? R : Half45(R));
        box.h = static_cast<float>(wide ? Half45(R) : R);
        return box;
    }
    const int shape = (direction - 1) % 4 + 1;   // d and d + 4 have the same box
    if (kind == 5 && (direction == 5 || direction == 6 || direction == 1 || direction == 2)) {
        // Axis waves swing sideways beyond their width.
        const double E = PartSize(0, 5, c);
        box.w = static_cast<float>(shape == 1 ? L : W + E);
        box.h = static_cast<float>(shape == 1 ? W + E : L);
        return box;
    }
    switch (shape) {
    case 1: box.w = static_cast<float>(L); box.h = static_cast<float>(W); break;
    case 2: box.w = static_cast<float>(W); box.h = static_cast<float>(L); break;
    default: {
        const float side = static_cast<float>(Half45(L) + Half45(W));
        box.w = side;
        box.h = side;
        break;
    }
    }
    return box;
}

double PartRunningDistance(std::string_view record, int lanesCircuit) {
    const int c = RecordCircuitIndex(record);
    const int lanes = lanesCircuit + 2;
    auto S = [c](int i, int r) { return static_cast<double>(PartSize(i, r, c)); };
    switch (RecordKind(record)) {
    case 1:
        return S(1, 1) * lanes / 100.0;
    case 2:
        // One eighth of the circle through the curve's centre line, per lane.
        return S(0, 2) * 2.0 * 3.14159265359 / 8.0 * lanes / 100.0;
    case 3: {
        // The lanes that stay level move one lane sideways; the crossing lane rises over them in
        // two halves.
        const double L = S(1, 3);
        const double level = std::sqrt(L * L + S(5, 3) * S(5, 3));
        const double h = S(5 + 2 * lanesCircuit, 3);
        const double half = std::sqrt(L * L + h * h) / 2.0;
        const double crossing = std::sqrt(half * half + 0.08 * 0.08);
        return ((1 + lanesCircuit) * level + 2.0 * crossing) / 100.0;
    }
    case 4:
        return 0.9885828240466 + 3.015928947446;
    case 5: {
        const double halfLength = S(1, 5) / 2.0;
        return std::sqrt(halfLength * halfLength + S(0, 5) * S(0, 5)) * 2.0 * lanes / 100.0;
    }
    case 6: {
        // Half the bank lies level, half slopes at 20 degrees.
        const double half = S(1, 6) / 2.0;
        return half * lanes / 100.0 + half / std::cos(20.0 * 3.14159265358979 / 180.0) * lanes / 100.0;
    }
    default:
        return 0.0;
    }
}

void CourseDataCalc() {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    PartChain& chain = sheet.CourseParts;
    const int count = ChainLength(chain);

    float left = 0, top = 0, right = 0, bottom = 0;
    PartsUseCount.fill(0);

    // Box pass.
    for (int i = 0; i < count; ++i) {
        const std::string& record = chain[static_cast<size_t>(i)];
        const float x = RecordX(record);
        const float y = RecordY(record);
        const PartExtent box = PartBoxSize(record);
        const float partRight = x + box.w;
        const float partBottom = y + box.h;
        if (i == 0) {
            left = x;
            top = y;
        }
        if (x < left) left = x;
        if (partRight > right) right = partRight;
        if (y < top) top = y;
        if (partBottom > bottom) bottom = partBottom;
    }

    // The shift in whole hundredths, when the least anchors are fields as the program writes
    // them: a record whose own fields are such is then shifted exactly without a reading and a
    // writing of numbers (see kCoordExactHigh), which is what makes one measurement of a long
    // chain cheap. Any other record goes the long way, with the same result.
    long long leftH = 0, topH = 0;
    bool exactShift = true;
    for (int i = 0; i < count && exactShift; ++i) {
        const std::string& record = chain[static_cast<size_t>(i)];
        long long hx;
        if (RecordX(record) == left) exactShift = CoordFieldHundredths(record, 5, hx) && (leftH = hx, true);
    }
    for (int i = 0; i < count && exactShift; ++i) {
        const std::string& record = chain[static_cast<size_t>(i)];
        long long hy;
        if (RecordY(record) == top) exactShift = CoordFieldHundredths(record, 13, hy) && (topH = hy, true);
    }
    auto shiftField = [&](std::string& record, size_t at, long long by) {
        long long h;
        if (!CoordFieldHundredths(record, at, h)) return false;
        const long long shifted = h - by;
        if (shifted < kCoordExactLow || shifted > kCoordExactHigh) return false;
        if (by != 0) WriteCoordField(record, at, shifted);
        return true;
    };

    // Shift, distance and count pass.
    const int lanesCircuit = count > 0 ? RecordCircuitIndex(chain[static_cast<size_t>(count - 1)]) : 0;
    float total = 0;
    for (int i = 0; i < count; ++i) {
        std::string& record = chain[static_cast<size_t>(i)];
        const int kind = RecordKind(record);
        long long hx, hy;
        const bool exact = exactShift && record.size() == static_cast<size_t>(kRecordLength) &&
                           CoordFieldHundredths(record, 5, hx) && CoordFieldHundredths(record, 13, hy) &&
                           hx - leftH >= kCoordExactLow && hx - leftH <= kCoordExactHigh &&
                           hy - topH >= kCoordExactLow && hy - topH <= kCoordExactHigh;
        if (exact) {
            shiftField(record, 5, leftH);
            shiftField(record, 13, topH);
        } else {
            const float x = RecordX(record) - left;
            const float y = RecordY(record) - top;
            std::string head = record.substr(0, 5);
            head.resize(5, '0');
            record = head + CoordText(x) + CoordText(y);
        }
        total = static_cast<float>(total + PartRunningDistance(record, lanesCircuit));
        if (kind > 0 && kind <= kCategories) ++PartsUseCount[static_cast<size_t>(kind - 1)];
    }

    sheet.CourseWidth = right - left;
    sheet.CourseHeight = bottom - top;

    KorvanState& korvan = Korvan();
    korvan.stbInfo.Panels("RUN").Text = total != 0 ? Format(total, "0.00") + " m" : std::string();
    if (SheetNo < kMaxSheets && sheet.SheetUsed) {
        // Kept with the sheet, so the dialog never shows another sheet's distance.
        sheet.RunningText = total != 0 ? Format(total, "0.00") + " m " : std::string();
        korvan.lblRaning = sheet.RunningText;
    }
    ControlsChanged();
}
