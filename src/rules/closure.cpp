#include "rules/closure.h"

#include <algorithm>
#include <string>

#include "catalogue/record.h"
#include "platform/numbers.h"

float RangeX = 0.5f;
float RangeY = 0.5f;

namespace {

// The three-digit code and the tier of a four-character joint text (kind, direction, end and
// tier digits), read as record fields are.
int JointTextCode(std::string_view text) { return CInt(Val(text.substr(0, std::min<size_t>(3, text.size())))); }
int JointTextTier(std::string_view text) { return text.size() > 3 ? CInt(Val(text.substr(3, 1))) : 0; }

}  // namespace

bool ClimbingBank(int partCode) {
    if (!IsPartCode(partCode) || partCode / 100 != 6) return false;
    const int d = partCode / 10 % 10, e = partCode % 10;
    return (d <= 4) == (e == 0);
}

bool DescendingBank(int partCode) {
    return IsPartCode(partCode) && partCode / 100 == 6 && !ClimbingBank(partCode);
}

bool CourseEndCheck(std::string_view first, std::string_view last) {
    const int lastCode = JointTextCode(last);
    const int firstCode = JointTextCode(first);
    if (!IsPartCode(lastCode) || !IsPartCode(firstCode)) return false;
    int leaveLevel = JointTextTier(last);
    if (ClimbingBank(lastCode)) ++leaveLevel;
    else if (DescendingBank(lastCode)) --leaveLevel;
    const int enterLevel = JointTextTier(first);
    return leaveLevel == enterLevel && EntryHeading(firstCode) == ExitHeading(lastCode);
}

bool CourseCloses(const PartChain& chain, int n, float startX, float startY, float endX, float endY) {
    // Gap test, every bound in single precision and every comparison strict.
    if (n <= 0) return false;
    const float xHigh = endX + RangeX, xLow = endX - RangeX;
    const float yHigh = endY + RangeY, yLow = endY - RangeY;
    const bool near = xHigh > startX && startX > xLow && yHigh > startY && startY > yLow;
    // A single part never closes on itself.
    if (!near || n < 2 || n > kMaxParts) return false;
    auto joint = [](const std::string& record) {
        return std::string_view(record).substr(std::min<size_t>(1, record.size()), 4);
    };
    return CourseEndCheck(joint(chain[0]), joint(chain[static_cast<size_t>(n - 1)]));
}
