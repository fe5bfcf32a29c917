#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "platform/textfile.h"
#include "test_support.h"
#include "platform/program_folders.h"

namespace {

namespace fs = std::filesystem;

int g_abortCode = -1;
void RecordAbort(int code) { g_abortCode = code; }

// A folder of its own for each test, removed afterwards.
class PartSizeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("korvan_psz_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        savedDirectory_ = ProgramDirectory;
        ProgramDirectory = folder_.string();
        g_abortCode = -1;
        SetProgramAbortHandler(RecordAbort);
        korvan_test::InstallDialogDefaults();
    }
    void TearDown() override {
        SetProgramAbortHandler(nullptr);
        ProgramDirectory = savedDirectory_;
        fs::remove_all(folder_);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream out(folder_ / name, std::ios::binary);
        out << bytes;
    }
    fs::path folder_;
    std::string savedDirectory_;
};

TEST(PartSizeParse, LinesAsTheReaderTakesThem) {
    PartsSizeParse({
        "poS01 = 12.5",
        "PJC02 = 3",
        "POS02",                 // shorter than 9 characters: stores 0
        "POS03 = 7",
        "POS03 = 8",             // a later line overwrites
        " POS04 = 9",            // starts with a blank: a comment
        ";POS05 = 9",
        "XOS06 = 9",
        "pjw00 =  4.25 cm",      // lower case letters, blanks before the number, text after it
        "P??01 = 5",             // unknown letters keep the circuit (Jr) and row (wave) before
        "PJ?13 = 99",            // index outside 0..12: skipped
        "PJA-1 = 99",
        "POZ01 = 1",
        "POC7  = 6",             // index "7 " reads as 7
        "PJB 2 = 2.5",           // index " 2" reads as 2
        "PO",                    // no index, no value: entry (0, 0, 0) gets 0
    });
    EXPECT_FLOAT_EQ(PartsSize[1][1][0], 12.5f);
    EXPECT_FLOAT_EQ(PartsSize[2][2][1], 3.0f);
    EXPECT_FLOAT_EQ(PartsSize[2][1][0], 0.0f);
    EXPECT_FLOAT_EQ(PartsSize[3][1][0], 8.0f);
    EXPECT_FLOAT_EQ(PartsSize[4][1][0], 0.0f);
    EXPECT_FLOAT_EQ(PartsSize[5][1][0], 0.0f);
    EXPECT_FLOAT_EQ(PartsSize[6][1][0], 0.0f);
    EXPECT_FLOAT_EQ(PartsSize[0][5][1], 4.25f);
    EXPECT_FLOAT_EQ(PartsSize[1][5][1], 5.0f);
    EXPECT_FLOAT_EQ(PartsSize[12][5][1], 0.0f);
    EXPECT_FLOAT_EQ(PartsSize[1][0][0], 1.0f);
    EXPECT_FLOAT_EQ(PartsSize[7][2][0], 6.0f);
    EXPECT_FLOAT_EQ(PartsSize[2][3][1], 2.5f);
    EXPECT_FALSE(PartsSizeEmpty());
    EXPECT_EQ(PartSize(13, 1, 0), 0.0f);
    EXPECT_EQ(PartSize(1, 7, 0), 0.0f);
    EXPECT_EQ(PartSize(1, 1, 2), 0.0f);
    EXPECT_EQ(PartSize(-1, 1, 0), 0.0f);
}

TEST(PartSizeParse, UnknownLettersOnTheFirstDataLineMeanCircuitZeroRowZero) {
    PartsSizeParse({"; heading", "P??01 = 2"});
    EXPECT_FLOAT_EQ(PartsSize[1][0][0], 2.0f);
    PartsSizeParse({});
    EXPECT_TRUE(PartsSizeEmpty());
}

TEST_F(PartSizeFileTest, ReadsTheFileWhateverTheCaseOfItsName) {
    Write("korvantd.psz", "; sizes\r\nPOZ01 = 4\r\nPOS01 = 48\r\nPJC09 = 37.5\r\nPJS01 = 54");
    PartsSize[1][1][1] = 77;   // every entry is cleared before the file is read
    EXPECT_TRUE(PartsSizeLoad());
    EXPECT_EQ(g_abortCode, -1);
    EXPECT_TRUE(MsgBoxHistory().empty());
    EXPECT_FLOAT_EQ(PartsSize[1][0][0], 4.0f);
    EXPECT_FLOAT_EQ(PartsSize[1][1][0], 48.0f);
    EXPECT_FLOAT_EQ(PartsSize[9][2][1], 37.5f);
    EXPECT_FLOAT_EQ(PartsSize[1][1][1], 54.0f);
}

TEST_F(PartSizeFileTest, AMissingFileShowsItsMessageAndEndsTheProgram) {
    PartsSizeParse({});
    EXPECT_FALSE(PartsSizeLoad());
    EXPECT_EQ(g_abortCode, 1);
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    const MsgBoxCall& call = MsgBoxHistory()[0];
    EXPECT_EQ(call.text, "File : " + JoinPath(folder_.string(), "KORVANTD.PSZ") + "\r" +
                             "が存在しないため起動できません。");
    EXPECT_EQ(call.buttons, MsgButtons::OK);
    EXPECT_EQ(call.icon, MsgIcon::Exclamation);
    EXPECT_EQ(call.title, "Korvane Track Drafterix for Win32");
    EXPECT_TRUE(PartsSizeEmpty());
}

// The shipped file: what placement, joint points and measurement assume of each other.
TEST(ShippedPartSizes, DimensionsAgreeWithEachOther) {
    const auto lines = ReadTextLines(JoinPath(korvan_test::DataDir(), "KORVANTD.PSZ"));
    ASSERT_TRUE(lines.has_value());
    PartsSizeParse(*lines);
    ASSERT_FALSE(PartsSizeEmpty());
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const int lanes = c + 2;
        const int K = c == 0 ? 7 : 9;
        auto S = [c](int i, int r) { return PartSize(i, r, c); };
        const float width = S(2, 1);
        EXPECT_FLOAT_EQ(width, 11.5f * lanes);
        EXPECT_FLOAT_EQ(S(1, 2), S(0, 2) + width / 2);          // outer = centre + width / 2
        EXPECT_FLOAT_EQ(S(0, 2), S(K, 2) + width / 2);          // centre = inner + width / 2
        EXPECT_FLOAT_EQ(S(2, 2), S(1, 2) - S(K, 2));            // curve width
        for (int r : {3, 4, 5, 6}) EXPECT_FLOAT_EQ(S(2, r), width) << r;
        // Lane lines lie inside the part, in order, symmetric about its centre line; the curve's
        // lane radii run between its outer and inner edges.
        const int last = 2 + 2 * lanes;
        for (int r : {1, 3, 4, 5, 6}) {
            for (int i = 3; i <= last; ++i) {
                EXPECT_GT(S(i, r), i == 3 ? 0.0f : S(i - 1, r)) << r << " " << i;
                EXPECT_FLOAT_EQ(S(i, r) + S(3 + last - i, r), width) << r << " " << i;
            }
            EXPECT_LT(S(last, r), width) << r;
        }
        for (int i = 3; i < K; ++i) {
            EXPECT_LT(S(i, 2), i == 3 ? S(1, 2) : S(i - 1, 2)) << i;
            EXPECT_GT(S(i, 2), S(K, 2)) << i;
            EXPECT_FLOAT_EQ(S(1, 2) - S(i, 2), S(i, 1)) << i;   // the straights' lane lines
        }
        // The lane change bands and the loop's crossing have room to slant.
        EXPECT_GT(S(1, 3), 2 * S(10, 3));
        EXPECT_GT(S(10, 3), S(9, 3));
        EXPECT_GT(S(9, 3), S(11, 3));
        EXPECT_GT(S(1, 4) / 2, S(12, 4));
        EXPECT_GT(S(1, 4), 2 * S(9, 4));
        EXPECT_GT(S(1, 0), 0.0f);
        EXPECT_GT(S(0, 5), 0.0f);
        EXPECT_LT(S(0, 5), S(1, 5) / 2);
    }
    EXPECT_FLOAT_EQ(PartSize(1, 3, 0), PartSize(1, 4, 0));   // Oval: loop = 3-D lane change
}

}  // namespace
