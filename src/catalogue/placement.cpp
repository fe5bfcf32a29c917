#include "catalogue/placement.h"

#include <algorithm>
#include <cmath>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"

namespace {

// The two joints of a shape, as offsets from its anchor: the first joint (by which a part laid
// with end digit 0 is entered) and the second (by which it is left).
struct ShapeJoints {
    JointOffset first;
    JointOffset second;
};

// Which length a loop lane change is placed with: it leaves with the 3-D lane change's length
// and is entered with its own.
enum class LoopSide { Leaving, Entering };

ShapeJoints JointsOf(int drawCode, int c, int K, LoopSide side) {
    auto S = [c](int i, int r) { return static_cast<double>(PartSize(i, r, c)); };
    // The 45-degree component of an entry: sqrt(s x s / 2) in double from the single entry.
    auto D = [c](int i, int r) {
        const double s = PartSize(i, r, c);
        return std::sqrt(s * s / 2.0);
    };
    const int kind = drawCode / 10;
    const int direction = drawCode % 10;
    ShapeJoints j;
    if (kind == 2) {
        const double S1 = S(1, 2), D1 = D(1, 2), SK = S(K, 2), DK = D(K, 2);
        switch (direction) {
        case 1: j = {{DK, 0}, {SK, D1}}; break;
        case 2: j = {{0, 0}, {DK, S1 - D1}}; break;
        case 3: j = {{0, S1 - D1}, {D1, 0}}; break;
        case 4: j = {{0, D1}, {S1 - D1, 0}}; break;
        case 5: j = {{0, 0}, {S1 - D1, DK}}; break;
        case 6: j = {{0, DK}, {D1, SK}}; break;
        case 7: j = {{0, SK}, {DK, DK}}; break;
        case 8: j = {{SK, 0}, {DK, DK}}; break;
        default: break;
        }
        return j;
    }
    int row = kind;
    if (kind == 4 && side == LoopSide::Leaving) row = 3;
    if (kind < 1 || kind > 6) return j;
    const double L = S(1, row), DL = D(1, row);
    if (kind == 5 && (direction == 5 || direction == 6)) {
        // The axis waves that lie shifted sideways by the swing.
        const double E = S(0, 5);
        if (direction == 5) j = {{0, E}, {L, E}};
        else j = {{E, 0}, {E, L}};
        return j;
    }
    switch ((direction - 1) % 4 + 1) {
    case 1: j = {{0, 0}, {L, 0}}; break;
    case 2: j = {{0, 0}, {0, L}}; break;
    case 3: j = {{0, 0}, {DL, DL}}; break;
    case 4: j = {{0, DL}, {DL, 0}}; break;
    default: break;
    }
    return j;
}

JointOffset ExitOffset(int partCode, int c, int K) {
    if (!IsPartCode(partCode)) return {};
    const ShapeJoints j = JointsOf(partCode / 10, c, K, LoopSide::Leaving);
    return partCode % 10 == 0 ? j.second : j.first;
}

JointOffset EntryOffset(int partCode, int c, int K) {
    if (!IsPartCode(partCode)) return {};
    const ShapeJoints j = JointsOf(partCode / 10, c, K, LoopSide::Entering);
    return partCode % 10 == 0 ? j.first : j.second;
}

int CurveSizeIndex(int circuitDigit) {
    if (circuitDigit == 1) return 7;
    if (circuitDigit == 6) return 9;
    return 0;
}

PartChain& ActiveChain() { return Sheets[static_cast<size_t>(SheetNo < 0 || SheetNo >= kSheetSlots ? 0 : SheetNo)].CourseParts; }

}  // namespace

JointOffset PlaceExitOffset(int partCode, int c) { return ExitOffset(partCode, c, c == 1 ? 9 : 7); }
JointOffset PlaceEntryOffset(int partCode, int c) { return EntryOffset(partCode, c, c == 1 ? 9 : 7); }

bool IsBankCode(int partCode) { return IsPartCode(partCode) && partCode / 100 == 6; }

bool BankClimbs(int partCode) {
    if (!IsBankCode(partCode)) return false;
    const bool firstFamily = partCode / 10 % 10 <= 4;
    const bool reversed = partCode % 10 == 1;
    return firstFamily != reversed;
}

int PlaceRule(int previousCode) {
    if (!IsPartCode(previousCode)) return 0;
    const int kind = previousCode / 100;
    const int direction = previousCode / 10 % 10;
    const int end = previousCode % 10;
    if (kind == 4) return 300 + direction * 10 + end;
    if (kind == 6 && direction >= 5) return 600 + (direction - 4) * 10 + end;
    if (kind == 5 && (direction == 7 || direction == 8)) return 500 + (direction - 4) * 10 + end;
    return previousCode;
}

void PartsPlaceAfter(int index) { PartsPlaceAfter(ActiveChain(), index); }

void PartsPlaceAfter(PartChain& chain, int index) {
    if (index < 1 || index >= kMaxParts) return;
    const std::string previous = chain[static_cast<size_t>(index - 1)];
    std::string& record = chain[static_cast<size_t>(index)];

    const int p = RecordPartCode(previous);
    if (!IsPartCode(p)) return;   // no rule: the pending record stays as it is

    // Circuit index and curve size index from the new record's circuit digit.
    const int circuitDigit = RecordCircuitDigit(record);
    const int c = circuitDigit == 6 ? 1 : 0;
    const int K = CurveSizeIndex(circuitDigit);

    int tier = RecordTier(previous);
    const float prevX = RecordX(previous);
    const float prevY = RecordY(previous);
    const int n = RecordPartCode(record);   // end digit 0

    // The tier digit is the level at which the course enters a part: the course leaves a
    // climbing bank one tier higher and a descending one one tier lower, whatever follows.
    if (IsBankCode(p)) tier += BankClimbs(p) ? 1 : -1;

    const int exitHeading = ExitHeading(p);
    int written = 0;
    if (EntryHeading(n) == exitHeading) written = n;
    else if (EntryHeading(n + 1) == exitHeading) written = n + 1;

    int endFlag;
    float x = prevX;
    float y = prevY;
    if (written != 0) {
        endFlag = written % 10;
        const JointOffset out = ExitOffset(p, c, K);
        const JointOffset in = EntryOffset(written, c, K);
        double dx = out.x - in.x;
        double dy = out.y - in.y;

        // Pairs that take the curve's inner radius as the outer radius less the width.
        const int rule = PlaceRule(p);
        auto S = [c](int i, int r) { return static_cast<double>(PartSize(i, r, c)); };
        auto D = [c](int i, int r) {
            const double s = PartSize(i, r, c);
            return std::sqrt(s * s / 2.0);
        };
        if (rule == 221 && written == 261) {
            dy = -(S(1, 2) - S(2, 2));
        } else if ((rule == 131 || rule == 331 || rule == 531 || rule == 631) && written == 251) {
            dy = -D(1, 2) + D(2, 2);
        } else if (rule == 261 && written == 221) {
            dx = -D(1, 2) + D(2, 2);
        }
        x = static_cast<float>(prevX + dx);
        y = static_cast<float>(prevY + dy);
    } else {
        // A pair the rule does not serve keeps the previous anchor and the rule's end digit.
        endFlag = (exitHeading == 90 || exitHeading == 180 || exitHeading == 135 || exitHeading == 225) ? 1 : 0;
    }

    if (tier < 0) {
        PartsTierUp(chain, index);
        tier = 0;
    } else if (tier > 9) {
        tier = 9;
    }

    std::string head = record.substr(0, 3);
    head.resize(3, '0');
    record = head + static_cast<char>('0' + endFlag) + static_cast<char>('0' + tier) + CoordText(x) + CoordText(y);
}

int PartsAppend(PartChain& chain, int circuitDigit, int kind, int direction) {
    if (kind < 0 || kind > 9 || direction < 0 || direction > 9) return -1;

    int index = 0;
    while (index < kMaxParts && !RecordEmpty(chain[static_cast<size_t>(index)])) ++index;
    if (index >= kMaxParts) return -1;   // the chain is full: nothing written

    const int circuit = circuitDigit >= 0 && circuitDigit <= 9 ? circuitDigit : 6;
    std::string pending;
    pending += static_cast<char>('0' + circuit);
    pending += static_cast<char>('0' + kind);
    pending += static_cast<char>('0' + direction);
    pending += "00";
    if (index == 0) {
        chain[0] = pending + CoordText(0.0f) + CoordText(0.0f);
    } else {
        chain[static_cast<size_t>(index)] = pending;
        PartsPlaceAfter(chain, index);
    }
    return index;
}

void PartsTierUp(int count) { PartsTierUp(ActiveChain(), count); }

void PartsTierUp(PartChain& chain, int count) {
    if (count > kMaxParts) count = kMaxParts;
    for (int k = 0; k < count; ++k) {
        std::string& record = chain[static_cast<size_t>(k)];
        if (record.size() < 5) continue;
        const int tier = RecordTier(record);
        // One digit holds the tier: a part on tier 9 stays there.
        const int raised = std::min(std::max(tier + 1, 0), 9);
        record[4] = static_cast<char>('0' + raised);
    }
}
