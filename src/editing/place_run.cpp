#include "editing/place_run.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/parts_place.h"
#include "rules/measurement.h"
#include "sheet/sheets.h"

namespace {

bool InRange(int64_t c) { return c >= kCoordExactLow && c <= kCoordExactHigh; }

void WriteField(std::string& record, size_t at, int64_t c) { WriteCoordField(record, at, c); }

bool ReadAnchor(const std::string& record, int64_t& x, int64_t& y) {
    long long hx = 0, hy = 0;
    if (record.size() != size_t(kRecordLength) || !CoordFieldHundredths(record, 5, hx) ||
        !CoordFieldHundredths(record, 13, hy))
        return false;
    x = hx;
    y = hy;
    return true;
}

void SetPending(int code) {
    PlaceKind = code / 100;
    PlaceDirection = (code / 10) % 10;
}

bool PendingValid() { return PlaceKind >= 0 && PlaceKind <= 9 && PlaceDirection >= 0 && PlaceDirection <= 9; }

// The one pass; false (the chain as it was) where it cannot promise the part-by-part result.
bool PlaceInOnePass(Sheet& sheet, int first, const std::vector<int>& codes) {
    PartChain& chain = sheet.CourseParts;
    const int length = ChainLength(chain);
    if (first < 1 || first > length || codes.empty()) return false;
    const int count = std::min<int>(int(codes.size()), kMaxParts - first);
    if (count <= 0) return false;
    for (int code : codes) {
        SetPending(code);
        if (!PendingValid()) return false;
    }

    // Every anchor as hundredths, and each one's base: its value plus the shift applied so far,
    // which no later shift changes. The old parts behind the edit point still count in every
    // measurement until their turn comes: the least base of those left, from the back.
    std::vector<int64_t> baseX(size_t(length) + size_t(count)), baseY(baseX.size());
    for (int i = 0; i < length; ++i)
        if (!ReadAnchor(chain[size_t(i)], baseX[size_t(i)], baseY[size_t(i)])) return false;
    // The greatest base is kept the same way: no anchor may leave the range after a shift.
    const int64_t kNone = INT64_MAX, kNoneHigh = INT64_MIN;
    const size_t restSize = size_t(std::max(length, first + count)) + 2;
    std::vector<int64_t> restX(restSize, kNone), restY(restSize, kNone);
    std::vector<int64_t> restHighX(restSize, kNoneHigh), restHighY(restSize, kNoneHigh);
    for (int i = length - 1; i >= first; --i) {
        restX[size_t(i)] = std::min(restX[size_t(i) + 1], baseX[size_t(i)]);
        restY[size_t(i)] = std::min(restY[size_t(i) + 1], baseY[size_t(i)]);
        restHighX[size_t(i)] = std::max(restHighX[size_t(i) + 1], baseX[size_t(i)]);
        restHighY[size_t(i)] = std::max(restHighY[size_t(i) + 1], baseY[size_t(i)]);
    }
    // Over the parts placed so far, the one being placed included.
    int64_t leastX = kNone, leastY = kNone, highX = kNoneHigh, highY = kNoneHigh;
    for (int i = 0; i < first; ++i) {
        leastX = std::min(leastX, baseX[size_t(i)]);
        leastY = std::min(leastY, baseY[size_t(i)]);
        highX = std::max(highX, baseX[size_t(i)]);
        highY = std::max(highY, baseY[size_t(i)]);
    }

    const std::vector<std::string> before(chain.begin(), chain.begin() + std::min(kMaxParts, std::max(length, first + count)));
    int64_t shiftX = 0, shiftY = 0;
    auto restore = [&] {
        std::copy(before.begin(), before.end(), chain.begin());
        return false;
    };
    for (int j = 0; j < count; ++j) {
        const int k = first + j;
        // The part the placement starts from, written as its record stands now.
        std::string& previous = chain[size_t(k - 1)];
        WriteField(previous, 5, baseX[size_t(k - 1)] - shiftX);
        WriteField(previous, 13, baseY[size_t(k - 1)] - shiftY);

        SetPending(codes[size_t(j)]);
        const int circuit = sheet.CircuitType >= 0 && sheet.CircuitType <= 9 ? sheet.CircuitType : 6;
        std::string pending;
        pending += static_cast<char>('0' + circuit);
        pending += static_cast<char>('0' + PlaceKind);
        pending += static_cast<char>('0' + PlaceDirection);
        pending += "00";
        chain[size_t(k)] = pending;
        PartsPlaceAfter(k);
        int64_t x, y;
        if (!ReadAnchor(chain[size_t(k)], x, y)) return restore();
        baseX[size_t(k)] = x + shiftX;
        baseY[size_t(k)] = y + shiftY;
        leastX = std::min(leastX, baseX[size_t(k)]);
        leastY = std::min(leastY, baseY[size_t(k)]);
        highX = std::max(highX, baseX[size_t(k)]);
        highY = std::max(highY, baseY[size_t(k)]);
        if (j + 1 == count) break;   // the last measurement is the real one below
        // The measurement's shift: the least anchor of the chain as it stands now.
        const int64_t left = std::min(leastX, restX[size_t(k) + 1]) - shiftX;
        const int64_t top = std::min(leastY, restY[size_t(k) + 1]) - shiftY;
        if (!InRange(left) || !InRange(top)) return restore();
        shiftX += left;
        shiftY += top;
        // After the shift the least anchor is 0; the greatest must stay in range too.
        if (!InRange(std::max(highX, restHighX[size_t(k) + 1]) - shiftX) ||
            !InRange(std::max(highY, restHighY[size_t(k) + 1]) - shiftY))
            return restore();
    }
    // Every record as the part-by-part way leaves it before its last measurement.
    const int end = std::max(length, first + count);
    for (int i = 0; i < end; ++i) {
        if (!InRange(baseX[size_t(i)] - shiftX) || !InRange(baseY[size_t(i)] - shiftY)) return restore();
    }
    for (int i = 0; i < end; ++i) {
        WriteField(chain[size_t(i)], 5, baseX[size_t(i)] - shiftX);
        WriteField(chain[size_t(i)], 13, baseY[size_t(i)] - shiftY);
    }
    CourseDataCalc();
    return true;
}

}  // namespace

void PartsPlaceRunByPart(int first, const std::vector<int>& codes) {
    for (size_t j = 0; j < codes.size(); ++j) {
        const int index = first + int(j);
        if (index >= kMaxParts) break;
        Sheets[size_t(SheetNo)].CourseParts[size_t(index)].clear();
        SetPending(codes[j]);
        PartsPlace(false, true);
    }
}

void PartsPlaceRun(int first, const std::vector<int>& codes) {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return;
    if (!PlaceInOnePass(Sheets[size_t(SheetNo)], first, codes)) PartsPlaceRunByPart(first, codes);
}
