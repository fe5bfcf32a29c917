// A number read out of a line ends at the first character that cannot continue it, a blank
// inside included: one table of such lines through every reader of outside files.
#include <gtest/gtest.h>

#include <functional>

#include "document/course_document.h"
#include "document/old_course_document.h"
#include "document/settings.h"
#include "app/startup.h"
#include "support/app_test_support.h"
#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "catalogue/record.h"

using namespace app_test;

namespace {

// Reads one line through a reader and gives back the number it stored.
using Reader = std::function<double(const std::string& line)>;

double PartSizeReader(const std::string& line) {
    const auto kept = PartsSize;
    PartsSizeParse({line});
    const double v = PartsSize[1][0][0];   // "POZ01": index 1, row Z, the Oval column
    PartsSize = kept;
    return v;
}

double ColorReader(const std::string& line) {
    int set = 0;
    ColorFileEntry entry;
    return ColorFileLineRead(line, set, entry) ? entry.value : -1;
}

double SettingsReader(const std::string& line) {
    ResetProgram();
    PartsButtonSize = 0;
    SettingsParse({line});
    return PartsButtonSize;
}

double CourseReader(const std::string& line) {
    Sheet s;
    CourseReadReport report;
    CourseLineApply(s, line, 1, report);
    return s.PaperWidth;
}

// An older document (version 1.05) whose room-width line is the line under test.
double OldCourseReader(const std::string& line) {
    std::vector<std::string> lines = {"Korvan Track Drafterix for Win 32 Ver.1.05", "Jr", "t", "m", "0", "0", line,
                                      "1.8", "0.1"};
    for (int n = 0; n < 45; ++n) lines.push_back("0");
    Sheet s;
    CourseReadReport report;
    OldCourseDocumentParse(lines, "1.05", s, report);
    return s.RoomWidth;
}

double OpeningCourseReader(const std::string& line) {
    const std::vector<std::string> lines = {"Korvane Track Drafterix for Win 32 Ver.1.13", "[ Basic Data ]", line,
                                            "Paper View Width = 10", "Paper View Height = 10", "[ Course Data ]",
                                            "Parts0000 = " + MakeRecord(6, 1, 1, 0, 0, 0, 0)};
    OpeningCourse course;
    return OpeningCourseParse(lines, course) ? course.scale : -1;
}

}  // namespace

TEST(NumberEnd, ABlankInsideANumberEndsItInEveryReader) {
    struct Case {
        const char* reader;
        Reader read;
        std::string line;
        double value;
    };
    const Case cases[] = {
        {"part size", PartSizeReader, "POZ01 = 96      3-D lane change length", 96},
        {"part size", PartSizeReader, "POZ01 =    12.5 cm", 12.5},   // leading blanks are skipped
        {"part size", PartSizeReader, "POZ01 = 1 2", 1},
        {"colour", ColorReader, "C11_2 = 255 0", 255},
        {"colour", ColorReader, "C11_2 =   &HFF 00", 255},
        {"colour", ColorReader, "P11_2 = 1 000 000", 1},
        {"settings", SettingsReader, "Button Size = 45 0", 300},   // 45 raised to the least size
        {"settings", SettingsReader, "Button Size =   480 twips", 480},
        {"settings", SettingsReader, "Button Size = 5 00", 300},
        {"course document", CourseReader, "Paper Width = 2 10", 2},
        {"course document", CourseReader, "Paper Width =   297", 297},
        {"course document", CourseReader, "Paper Width = 29 7.5", 29},
        {"older document", OldCourseReader, "2 .7", 2},
        {"older document", OldCourseReader, "  3.5 m", 3.5f},
        {"opening course", OpeningCourseReader, "Editing Scale = 0.1 5", 0.1f},
        {"opening course", OpeningCourseReader, "Editing Scale =  0.25 ", 0.25f},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.read(c.line), c.value) << c.reader << ": \"" << c.line << '"';
    }
    ResetProgram();
}
