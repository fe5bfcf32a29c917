/*
 * Adds up the parts owned in a category and turns used and owned counts into row texts.
 * PartsOwnCount feeds the active sheet's figures to PartsOwnTotal, which does the sum on whatever
 * counts it is given.
 */
#include "rules/parts_count.h"

#include "sheet/sheets.h"
#include "catalogue/names.h"
#include "platform/numbers.h"
#include "rules/measurement.h"

namespace {

// A count as "000" shows it: at least three digits, all of them when there are more.
std::string CountText(int64_t value) {
    // The sign is set aside so that the padding goes behind it: -5 becomes "-005".
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

int CircuitIndexOfType(int circuitType) { return circuitType == 6 ? 1 : 0; }

}  // namespace

int64_t PartsOwnCount(int category) {
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return 0;
    const Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    return PartsOwnTotal(category, sheet.CircuitType, sheet.CircuitCount, sheet.PartsCount);
}

int64_t PartsOwnTotal(int category, int circuitType, const std::array<int, 10>& circuitCount,
                      const std::array<int, 10>& partsCount) {
    if (category < 0 || category >= kCategories) return 0;
    if (circuitType != 1 && circuitType != 6) return 0;
    const int c = CircuitIndexOfType(circuitType);
    int64_t owned = partsCount[static_cast<size_t>(category)];
    // Each product is widened before multiplying, so it cannot overflow int. Three extra parts and
    // two sets of four give 3 + 2 x 4 = 11.
    for (int s = 0; s < kCircuitSets; ++s)
        owned += static_cast<int64_t>(circuitCount[static_cast<size_t>(s)]) * SetPartsCountOf(category, s, c);
    return owned;
}

int OwnedCountRead(std::string_view text) {
    const double v = RoundHalfEven(Val(text));
    if (!(v > 0)) return 0;
    // The bound is tested on the double, since converting a value too large for int is undefined.
    return v >= kOwnedCountMax ? kOwnedCountMax : static_cast<int>(v);
}

PartsListRow PartsListRowText(int64_t used, int64_t owned) {
    PartsListRow row;
    const std::string full = CountText(used) + "/" + CountText(owned);
    if (owned < 1) {
        row.text = CountText(used) + "/ X";
        row.placeText = full;
        row.warning = false;
    } else {
        row.text = full;
        row.placeText = full;
        // Reaching the owned count already warns: 2 used of 2 does, 1 of 2 does not.
        row.warning = used >= owned;
    }
    return row;
}
