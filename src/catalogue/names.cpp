/*
 * Expands six category names and a compact list of circuit sets into two global tables indexed by
 * category, which the bounds-checked lookups at the end read.
 */
#include "catalogue/names.h"

std::array<std::array<std::string, 2>, kPartCategories> PartsName;
std::array<std::array<std::array<int, 2>, kCircuitSets>, kPartCategories> SetPartsCount{};

namespace {

struct SetContents {
    int circuitIndex;
    int set;
    // The position is the category index, so this order must match kNames in PartsNameSet.
    std::array<int, 6> parts;   // straight, curve, 3-D lane change, loop lane change, wave, bank
};
constexpr std::array<SetContents, 3> kSets{{
    {0, 0, {2, 8, 1, 0, 0, 0}},   // Oval, 3-D lane change type
    {0, 1, {4, 8, 0, 1, 0, 0}},   // Oval, loop lane change type
    {1, 0, {2, 8, 1, 0, 1, 0}},   // Japan Cup Junior circuit
}};

}  // namespace

void PartsNameSet() {
    static const std::array<const char*, 6> kNames{
        "ｽﾄﾚｰﾄ", "ｶｰﾌﾞ", "立体 ﾚｰﾝﾁｪﾝｼﾞ", "ﾙｰﾌﾟ ﾚｰﾝﾁｪﾝｼﾞ", "ｳｪｰﾌﾞ", "ﾊﾞﾝｸ"};
    for (auto& row : PartsName) row = {std::string(), std::string()};
    for (size_t k = 0; k < kNames.size(); ++k) {
        PartsName[k][0] = kNames[k];
        PartsName[k][1] = kNames[k];
    }
    PartsName[3][1].clear();   // the Jr circuit has no loop lane change

    // Only the listed set and circuit pairs are written; the others keep their zeros from static
    // initialisation. The second entry puts 8 curves in SetPartsCount[1][1][0], and categories 6
    // to 9, past the six parts, get 0.
    for (const auto& s : kSets)
        for (size_t k = 0; k < static_cast<size_t>(kPartCategories); ++k)
            SetPartsCount[k][static_cast<size_t>(s.set)][static_cast<size_t>(s.circuitIndex)] =
                k < s.parts.size() ? s.parts[k] : 0;
}

const std::string& PartsNameOf(int category, int circuitIndex) {
    // Static because the returned reference must outlive the call.
    static const std::string kEmpty;
    if (category < 0 || category >= kPartCategories || circuitIndex < 0 || circuitIndex > 1) return kEmpty;
    return PartsName[static_cast<size_t>(category)][static_cast<size_t>(circuitIndex)];
}

int SetPartsCountOf(int category, int set, int circuitIndex) {
    // A bad index gives the same 0 as a valid set without contents.
    if (category < 0 || category >= kPartCategories || set < 0 || set >= kCircuitSets ||
        circuitIndex < 0 || circuitIndex > 1)
        return 0;
    return SetPartsCount[static_cast<size_t>(category)][static_cast<size_t>(set)][static_cast<size_t>(circuitIndex)];
}
