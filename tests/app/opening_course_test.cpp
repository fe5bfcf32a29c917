// The opening course shipped beside the program (data/Opening.KVL): a document of the current
// version, written by the program's own writer, holding the standard layout of one Japan Cup
// Junior Circuit set, which closes on its start.
//
// The file is made by the disabled test below; run it again after a change of the layout or of
// the writer:
//   test_app --gtest_also_run_disabled_tests --gtest_filter='*WriteShippedOpeningCourse'
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/course_document.h"
#include "sheet/sheets.h"
#include "app/startup.h"
#include "support/app_test_support.h"
#include "catalogue/part_size.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/selection.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "rules/closure.h"
#include "rules/measurement.h"
#include "rules/parts_count.h"
#include "view/closure_display.h"
#include "editing/parts_place.h"

using namespace app_test;

namespace {

// One Jr set: a straight and the 3-D lane change on one side, four curves, a straight and the
// wave (swinging inward) on the other side, four curves back to the start.
const std::vector<std::pair<int, int>> kJrSetLayout = {
    {1, 1}, {3, 1}, {2, 2}, {2, 1}, {2, 8}, {2, 7}, {1, 1}, {5, 5}, {2, 6}, {2, 5}, {2, 4}, {2, 3}};

const char* const kOpeningTitle = "ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ";

// The room size as a save takes it from the room boxes ("3.6 m" gives 3.6).
double RoomText(float metres) { return Val(CStr(metres)); }

std::string ShippedOpeningPath() { return JoinPath(korvan_test::DataDir(), "Opening.KVL"); }

class OpeningCourseFile : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        const auto sizes = ReadTextLines(JoinPath(korvan_test::DataDir(), "KORVANTD.PSZ"));
        ASSERT_TRUE(sizes.has_value());
        PartsSizeParse(*sizes);
        ASSERT_FALSE(PartsSizeEmpty());
        Korvan().tlbEditMode.Buttons("Edit").Value = 0;
        Korvan().tlbEditMode.Buttons("Insert").Value = 0;
    }
    void TearDown() override { ResetProgram(); }

    // Sheet 0 as a new Jr course at 1/20 that owns one set, with the set laid out.
    Sheet& LayJrSet() {
        SheetNo = 0;
        Sheet& s = Sheets[0];
        s = Sheet{};
        s.SheetUsed = true;
        s.CircuitType = 6;
        s.CourseTitle = kOpeningTitle;
        s.CourseScale = 0.05f;
        s.RoomWidth = 3.6f;
        s.RoomHeight = 2.7f;
        s.CircuitCount[0] = 1;
        for (const auto& [kind, direction] : kJrSetLayout) {
            PlaceKind = kind;
            PlaceDirection = direction;
            EXPECT_TRUE(PartsPlace(false, false)) << kind << " " << direction;
        }
        CourseDataCalc();
        return s;
    }
};

}  // namespace

TEST_F(OpeningCourseFile, DISABLED_WriteShippedOpeningCourse) {
    const Sheet& s = LayJrSet();
    ASSERT_EQ(ChainLength(s.CourseParts), static_cast<int>(kJrSetLayout.size()));
    const CourseDates dates = CourseWriteDates(0, ShippedOpeningPath(), DateSerialNow());
    const auto lines = CourseDocumentLines(s, RoomText(s.RoomWidth), RoomText(s.RoomHeight), dates);
    // Written into the source tree's data folder, beside the part-size file.
    ASSERT_TRUE(WriteTextLines(ShippedOpeningPath(), lines).ok) << ShippedOpeningPath();
}

TEST_F(OpeningCourseFile, ShippedFileIsTheWritersDocumentOfAClosedJrSet) {
    const auto bytes = ReadFileBytes(ShippedOpeningPath());
    ASSERT_TRUE(bytes.has_value()) << ShippedOpeningPath();
    // Every line ends in CR LF, and the text is CP932 (the half-width title is one byte a
    // character there, not UTF-8).
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
    for (size_t i = 0; i < bytes->size(); ++i) {
        if ((*bytes)[i] == '\n') {
            EXPECT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "byte " << i;
        }
        if ((*bytes)[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') << "byte " << i;
        }
    }
    EXPECT_NE(bytes->find(Utf8ToCp932(std::string("Title = ") + kOpeningTitle + "\r\n")), std::string::npos);
    EXPECT_EQ(bytes->find(kOpeningTitle), std::string::npos);

    const auto lines = ReadTextLines(ShippedOpeningPath());
    ASSERT_TRUE(lines.has_value());
    std::string versionText;
    double version = 0;
    ASSERT_TRUE(CourseHeaderParse(lines->front(), &versionText, &version));
    EXPECT_EQ(versionText, kCourseVersionText);
    EXPECT_EQ(CourseDocumentDamage(*lines, true), "");

    // Read into a sheet, it is the Jr set as laid today, and the writer gives the file again.
    Sheet read;
    CourseReadReport report;
    CourseDocumentParse(*lines, read, report);
    EXPECT_TRUE(report.leftOut.empty());
    EXPECT_EQ(CourseDocumentLines(read, RoomText(read.RoomWidth), RoomText(read.RoomHeight),
                                  {read.MakingDate, read.RenewalDate}),
              *lines);
    EXPECT_GT(read.MakingDate, 0);
    const Sheet laid = LayJrSet();
    EXPECT_EQ(read.CircuitType, 6);
    EXPECT_EQ(read.CourseTitle, kOpeningTitle);
    EXPECT_FLOAT_EQ(read.CourseScale, 0.05f);
    EXPECT_EQ(read.CircuitCount, laid.CircuitCount);
    EXPECT_EQ(read.CourseParts, laid.CourseParts);
    EXPECT_FLOAT_EQ(read.CourseWidth, laid.CourseWidth);
    EXPECT_FLOAT_EQ(read.CourseHeight, laid.CourseHeight);

    // The course closes on its start and uses exactly the parts of the set it owns.
    Sheets[0] = read;
    Sheets[0].SheetUsed = true;
    SheetNo = 0;
    CourseDataCalc();
    CourseEndShow();
    EXPECT_TRUE(Sheets[0].CourseClosed);
    EXPECT_EQ(Korvan().stbInfo.Panels("END").Text, "完成");
    EXPECT_EQ(PartsUseCount, (std::array<int, kCategories>{2, 8, 1, 0, 1, 0, 0, 0, 0, 0}));

    // The splash reads it as a course it can draw.
    OpeningCourse opening;
    ASSERT_TRUE(OpeningCourseParse(*lines, opening));
    EXPECT_EQ(opening.records.size(), kJrSetLayout.size());
    EXPECT_FLOAT_EQ(opening.scale, 0.05f);
    EXPECT_NEAR(opening.width, 306, 1);
    EXPECT_NEAR(opening.height, 144, 1);
}
