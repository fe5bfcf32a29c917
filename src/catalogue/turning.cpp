#include "catalogue/turning.h"

#include <array>
#include <cstddef>

namespace {

// The turning cycles: one step forward is a turn by 45 degrees. Every cycle begins with the
// code that enters at heading 0, so the code at position p enters at heading (8 - p) x 45 mod
// 360. A "k" family stands for kinds 1, 3 and 4 (directions 1-4) and 5 and 6 (directions 1-4
// and 5-8): the kind digit is added to each entry.
constexpr std::array<int, 8> kStraightCycle{10, 30, 20, 41, 11, 31, 21, 40};
constexpr std::array<int, 8> kUpperCycle{50, 70, 60, 81, 51, 71, 61, 80};
constexpr std::array<int, 8> kRightCurveCycle{220, 210, 280, 271, 261, 251, 240, 230};
constexpr std::array<int, 8> kLeftCurveCycle{270, 260, 250, 241, 231, 221, 211, 281};

struct CyclePlace {
    const std::array<int, 8>* cycle = nullptr;
    int base = 0;      // added to every entry of the cycle (kind x 100 for the k families)
    int position = 0;  // 0..7
};

CyclePlace FindInCycle(int code) {
    auto search = [code](const std::array<int, 8>& cycle, int base) -> CyclePlace {
        for (int p = 0; p < 8; ++p)
            if (base + cycle[static_cast<std::size_t>(p)] == code) return {&cycle, base, p};
        return {};
    };
    CyclePlace place;
    const int kind = code / 100;
    switch (kind) {
    case 1: case 3: case 4:
        place = search(kStraightCycle, kind * 100);
        break;
    case 5: case 6:
        place = search(kStraightCycle, kind * 100);
        if (!place.cycle) place = search(kUpperCycle, kind * 100);
        break;
    case 2:
        place = search(kRightCurveCycle, 0);
        if (!place.cycle) place = search(kLeftCurveCycle, 0);
        break;
    default:
        break;
    }
    return place;
}

// Exit heading of a previous code, by the groups of previous codes that leave at one heading:
// the seven non-curve codes of each heading and the two curves of it.
struct ExitGroup {
    int heading;
    std::array<int, 9> codes;
};
constexpr std::array<ExitGroup, 8> kExitGroups{{
    {0, {110, 310, 410, 510, 550, 610, 650, 230, 260}},
    {45, {140, 340, 440, 540, 580, 640, 680, 240, 270}},
    {90, {121, 321, 421, 521, 561, 621, 661, 251, 281}},
    {135, {131, 331, 431, 531, 571, 631, 671, 211, 261}},
    {180, {111, 311, 411, 511, 551, 611, 651, 221, 271}},
    {225, {141, 341, 441, 541, 581, 641, 681, 231, 280}},
    {270, {120, 320, 420, 520, 560, 620, 660, 210, 241}},
    {315, {130, 330, 430, 530, 570, 630, 670, 220, 250}},
}};

int PreviousExitHeading(int code) {
    for (const auto& group : kExitGroups)
        for (int c : group.codes)
            if (c == code) return group.heading;
    return -1;
}

}  // namespace

int PartsCodeTurn(int code, int angle) {
    if (angle < 0 || angle > 315 || angle % 45 != 0) return 0;
    const CyclePlace place = FindInCycle(code);
    if (!place.cycle) return 0;
    const int steps = angle / 45;
    return place.base + (*place.cycle)[static_cast<std::size_t>((place.position + steps) % 8)];
}

int PartsTurnAngle(int previousCode, int nextCode) {
    const int exitHeading = PreviousExitHeading(previousCode);
    if (exitHeading < 0) return 0;
    const CyclePlace next = FindInCycle(nextCode);
    if (!next.cycle) return 0;
    // The place in the cycle of the code that enters at the previous exit heading.
    const int target = (8 - exitHeading / 45) % 8;
    return ((target - next.position + 8) % 8) * 45;
}
