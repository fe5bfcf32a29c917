#pragma once
// Parts owned against parts used: the parts owned per category on the active sheet (extra
// parts plus the contents of the circuit sets owned), and the texts of the ten rows of the main
// window's parts-count bar (view/parts_list.h draws them). No Qt here.
#include <cstdint>
#include <string>

// Parts owned of a category (0..9) on the active sheet; 0 when the sheet's circuit type is
// neither 1 nor 6 or the category lies outside the table. Counted in 64 bits: large set counts
// give large numbers, never a wrapped negative one.
int64_t PartsOwnCount(int category);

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
