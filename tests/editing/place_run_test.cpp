// The one-pass placement of many parts against the part-by-part way, on random courses of
// every kind of part in both circuits: the records, the extent, the parts counts, "RUN" and the
// closure display's joints must come out the same, whether the parts are placed behind a shortened chain
// (insert, paste, delete) or replace the old parts behind the edit point one by one (turn), and
// when the course runs so far that the one pass hands over to the part-by-part way.
#include "edit_fixture.h"

#include <random>

#include "catalogue/turning.h"
#include "editing/parts_place.h"
#include "editing/place_run.h"
#include "rules/joint_points.h"
#include "rules/measurement.h"
#include "support/part_sizes.h"
#include "test_support.h"

using namespace edit_test;

namespace {

struct Outcome {
    PartChain chain;
    float width, height;
    std::array<int, kCategories> counts;
    std::string run, raning;
    // What the closure display shows: the joints at the course's two ends and whether they meet.
    int joints;
    float startX, startY, endX, endY;
    bool closes;
    int kind, direction;
    bool operator==(const Outcome&) const = default;
};

Outcome Take() {
    const int joints = EndJointCalc();
    const auto& c = Active().CourseParts;
    const bool closes = joints > 1 && CourseEndCheck(std::string_view(c[0]).substr(1, 4),
                                                     std::string_view(c[size_t(joints - 1)]).substr(1, 4));
    return {c,
            Active().CourseWidth,
            Active().CourseHeight,
            PartsUseCount,
            Korvan().stbInfo.Panels("RUN").Text,
            Korvan().lblRaning,
            joints,
            StartJointX,
            StartJointY,
            EndJointX,
            EndJointY,
            closes,
            PlaceKind,
            PlaceDirection};
}

// A part code of a random kind and direction; most are turned to join the part before, the rest
// are taken as they come (the placement serves every pair).
int RandomCode(std::mt19937& rng, int last) {
    const int kind = std::uniform_int_distribution<int>(1, 6)(rng);
    const int directions = (kind == 1 || kind == 3 || kind == 4) ? 4 : 8;
    const int code = kind * 100 + std::uniform_int_distribution<int>(1, directions)(rng) * 10;
    if (std::uniform_int_distribution<int>(0, 9)(rng) < 3 || last == 0) return code;
    const int t = PartsCodeTurn(code, PartsTurnAngle(last, code));
    return t != 0 ? t : code;
}

void BuildRandom(std::mt19937& rng, int n) {
    int last = 0;
    for (int i = 0; i < n; ++i) {
        const int code = RandomCode(rng, last);
        PlaceKind = code / 100;
        PlaceDirection = code / 10 % 10;
        ASSERT_TRUE(PartsPlace(false, true));
        last = RecordPartCode(Active().CourseParts[size_t(i)]);
    }
}

class PlaceRunTest : public EditTest, public ::testing::WithParamInterface<bool> {
protected:
    // A fresh sheet of the circuit with the round sizes or the shipped ones.
    void FreshWithSizes(int circuit) {
        Fresh(circuit);
        if (GetParam()) korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath());
    }
    // Runs both ways from the same chain and compares everything they leave.
    void ExpectSame(int first, const std::vector<int>& codes, const std::string& what) {
        const PartChain start = Active().CourseParts;
        PartsPlaceRunByPart(first, codes);
        const Outcome byPart = Take();
        Active().CourseParts = start;
        PlaceKind = PlaceDirection = 0;
        PartsUseCount.fill(-1);
        Active().CourseWidth = Active().CourseHeight = -1;
        Korvan().stbInfo.Panels("RUN").Text = Korvan().lblRaning = "x";
        StartJointX = StartJointY = EndJointX = EndJointY = -1;
        PartsPlaceRun(first, codes);
        const Outcome onePass = Take();
        ASSERT_EQ(onePass.chain, byPart.chain) << what;
        EXPECT_EQ(onePass, byPart) << what;
    }
};

}  // namespace

TEST_P(PlaceRunTest, PartsPlacedBehindAShortenedChain) {
    std::mt19937 rng(GetParam() ? 7 : 11);
    for (int round = 0; round < 24; ++round) {
        const int circuit = round % 2 == 0 ? 6 : 1;
        FreshWithSizes(circuit);
        const int n = std::uniform_int_distribution<int>(2, 120)(rng);
        BuildRandom(rng, n);
        if (HasFatalFailure()) return;
        // Cut the chain at a random point and place random parts behind it.
        const int first = std::uniform_int_distribution<int>(1, n)(rng);
        for (int i = first; i < n; ++i) Active().CourseParts[size_t(i)].clear();
        std::vector<int> codes;
        int last = RecordPartCode(Active().CourseParts[size_t(first - 1)]);
        const int m = std::uniform_int_distribution<int>(1, 150)(rng);
        for (int j = 0; j < m; ++j) codes.push_back(last = RandomCode(rng, last));
        ExpectSame(first, codes, "round " + std::to_string(round));
    }
}

TEST_P(PlaceRunTest, OldPartsReplacedOneByOneAsTheTurnDoes) {
    std::mt19937 rng(GetParam() ? 5 : 3);
    for (int round = 0; round < 16; ++round) {
        FreshWithSizes(round % 2 == 0 ? 1 : 6);
        const int n = std::uniform_int_distribution<int>(3, 120)(rng);
        BuildRandom(rng, n);
        if (HasFatalFailure()) return;
        const int first = std::uniform_int_distribution<int>(1, n - 1)(rng);
        const int angle = 45 * std::uniform_int_distribution<int>(1, 7)(rng);
        std::vector<int> codes;
        for (int i = first; i < n; ++i) {
            const int code = RecordPartCode(Active().CourseParts[size_t(i)]);
            const int t = PartsCodeTurn(code, angle);
            codes.push_back(t != 0 ? t : code);
        }
        ExpectSame(first, codes, "round " + std::to_string(round));
    }
}

TEST_P(PlaceRunTest, CoursesRunningOffTheOriginAndPastTheRange) {
    struct Case {
        const char* what;
        int curves;     // left curves after the first straight
        int straights;  // straights behind them
    };
    // Straights heading left and up move the origin at every part; a straight line of 700 parts
    // runs past 16384 cm, where the one pass hands the chain to the part-by-part way; a chain
    // filled to 1001 parts stops the run.
    for (const Case& c : {Case{"left", 4, 200}, Case{"up", 2, 200}, Case{"up-left", 3, 200},
                          Case{"far right", 0, 700}, Case{"full chain", 4, 1000}}) {
        FreshWithSizes(6);
        PlaceKind = 1;
        PlaceDirection = 1;
        ASSERT_TRUE(PartsPlace(false, true));
        std::vector<int> codes;
        int last = RecordPartCode(Active().CourseParts[0]);
        auto fitted = [&last](int base) {
            const int t = PartsCodeTurn(base, PartsTurnAngle(last, base));
            return last = (t != 0 ? t : base);
        };
        for (int i = 0; i < c.curves; ++i) codes.push_back(fitted(260));
        for (int i = 0; i < c.straights; ++i) codes.push_back(fitted(110));
        ExpectSame(1, codes, c.what);
        EXPECT_EQ(ChainLength(Active().CourseParts), std::min(1 + int(codes.size()), kMaxParts)) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(SizeTables, PlaceRunTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ShippedSizes" : "RoundSizes"; });
