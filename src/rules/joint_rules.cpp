#include "rules/joint_rules.h"

#include <array>
#include <string>

namespace {

// The joint table, one row per exit heading: the nine part codes that leave at it, the seven
// ordinary shapes and the two banks that may follow.
struct JointRow {
    int heading;
    std::array<int, 9> previousCodes;
    std::array<int, 7> ordinary;
    std::array<int, 2> banks;
};
constexpr std::array<JointRow, 8> kJointTable{{
    {0, {110, 230, 260, 310, 410, 510, 550, 610, 650}, {11, 22, 27, 31, 41, 51, 55}, {61, 65}},
    {45, {140, 240, 270, 340, 440, 540, 580, 640, 680}, {14, 23, 28, 34, 44, 54, 58}, {64, 68}},
    {90, {121, 251, 281, 321, 421, 521, 561, 621, 661}, {12, 21, 24, 32, 42, 52, 56}, {62, 66}},
    {135, {131, 211, 261, 331, 431, 531, 571, 631, 671}, {13, 22, 25, 33, 43, 53, 57}, {63, 67}},
    {180, {111, 221, 271, 311, 411, 511, 551, 611, 651}, {11, 23, 26, 31, 41, 51, 55}, {61, 65}},
    {225, {141, 231, 280, 341, 441, 541, 581, 641, 681}, {14, 24, 27, 34, 44, 54, 58}, {64, 68}},
    {270, {120, 210, 241, 320, 420, 520, 560, 620, 660}, {12, 25, 28, 32, 42, 52, 56}, {62, 66}},
    {315, {130, 220, 250, 330, 430, 530, 570, 630, 670}, {13, 21, 26, 33, 43, 53, 57}, {63, 67}},
}};

// The head written as decimal text without blanks (a negative head keeps its sign, so its
// characters 2 to 4 are no part code).
std::string HeadText(int previousHead) { return std::to_string(previousHead); }

// Characters 2 to 4 of the head's text read as a number; 0 when they are not three digits.
int PreviousCode(int previousHead) {
    const std::string text = HeadText(previousHead);
    if (text.size() < 4) return 0;
    int code = 0;
    for (size_t i = 1; i < 4; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') return 0;
        code = code * 10 + (ch - '0');
    }
    return code;
}

const JointRow* RowOf(int previousCode) {
    for (const auto& row : kJointTable)
        for (int c : row.previousCodes)
            if (c == previousCode) return &row;
    return nullptr;
}

// First decimal digit of a number's text (0 for none).
int FirstDigit(int value) {
    const std::string text = std::to_string(value);
    return (text[0] >= '0' && text[0] <= '9') ? text[0] - '0' : 0;
}

}  // namespace

bool JointCheck(int previousHead, int candidate) {
    if (FirstDigit(candidate) == 6) return BankJointCheck(previousHead, candidate);
    const JointRow* row = RowOf(PreviousCode(previousHead));
    if (!row) return false;
    bool result = false;
    for (int c : row->ordinary)
        if (c == candidate) result = true;
    // A Jr part is never followed by a loop lane change.
    if (FirstDigit(previousHead) == 6 && FirstDigit(candidate) == 4) result = false;
    return result;
}

bool BankJointCheck(int previousHead, int candidate) {
    const JointRow* row = RowOf(PreviousCode(previousHead));
    if (!row) return false;
    return candidate == row->banks[0] || candidate == row->banks[1];
}
