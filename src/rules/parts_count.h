#pragma once
// Parts owned against parts used: the parts owned per category on the active sheet (extra
// parts plus the contents of the circuit sets owned), and the texts of the ten rows of the main
// window's parts-count bar (view/parts_list.h draws them). No Qt here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Parts owned of a category (0..9) on the active sheet; 0 when the sheet's circuit type is
// neither 1 nor 6 or the category lies outside the table. Counted in 64 bits: large set counts
// give large numbers, never a wrapped negative one.
int64_t PartsOwnCount(int category);
// The same rule over given counts: extra parts of the category plus the contents of the sets
// owned, for a circuit type 1 or 6 (0 for any other).
int64_t PartsOwnTotal(int category, int circuitType, const std::array<int, 10>& circuitCount,
                      const std::array<int, 10>& partsCount);

// The count a parts-owned box holds: the numeric reading of its text to the nearest whole
// number (halves to even), held within 0 to 32767 so that no total, spin button or 16-bit
// table of the sheet can overflow.
inline constexpr int kOwnedCountMax = 32767;
int OwnedCountRead(std::string_view text);

// The text of a parts-count row and the text whose width places it: used against owned as
// "003/002"; with nothing owned (owned below 1) "000/ X", placed as if it read "000/000".
struct PartsListRow {
    std::string text;
    std::string placeText;
    bool warning = false;    // used >= owned (and something owned)
};
PartsListRow PartsListRowText(int64_t used, int64_t owned);

// Background colours of the rows.
inline constexpr uint32_t kPartsListGround = 0xE0E0E0;
inline constexpr uint32_t kPartsListWarning = 0xC0C0FF;
