#pragma once
// Entry and exit headings of the 72 part codes, written out here from the heading rules on
// their own, so the turning and joint tables are checked against something they were not
// built from.
#include <array>
#include <vector>

namespace oracle {

inline std::vector<int> AllCodes() {
    std::vector<int> codes;
    for (int kind = 1; kind <= 6; ++kind) {
        const int directions = (kind == 2 || kind == 5 || kind == 6) ? 8 : 4;
        for (int d = 1; d <= directions; ++d)
            for (int e = 0; e <= 1; ++e) codes.push_back(kind * 100 + d * 10 + e);
    }
    return codes;
}

// {entry, exit} for end digit 0 of the curves 21..28.
inline constexpr std::array<std::array<int, 2>, 8> kCurve0{{
    {315, 270}, {0, 315}, {45, 0}, {90, 45}, {270, 315}, {315, 0}, {0, 45}, {270, 225}}};

inline int Entry(int code) {
    const int kind = code / 100, d = code / 10 % 10, e = code % 10;
    if (kind == 2) {
        const auto& h = kCurve0[static_cast<size_t>(d - 1)];
        return e == 0 ? h[0] : (h[1] + 180) % 360;
    }
    static constexpr std::array<int, 4> kStraight{0, 270, 315, 45};
    const int h = kStraight[static_cast<size_t>((d - 1) % 4)];
    return e == 0 ? h : (h + 180) % 360;
}

inline int Exit(int code) {
    const int kind = code / 100, d = code / 10 % 10, e = code % 10;
    if (kind == 2) {
        const auto& h = kCurve0[static_cast<size_t>(d - 1)];
        return e == 0 ? h[1] : (h[0] + 180) % 360;
    }
    return Entry(code);
}

// A right-turning curve as travelled: exit = entry - 45.
inline bool TurnsRight(int code) { return (Entry(code) - Exit(code) + 360) % 360 == 45; }

}  // namespace oracle
