/*
 * Checks the colour table and the colour file: the defaults, the reading of lines, the hex text,
 * and loading and saving on disk. The table and the ground colour are globals, so tests put the
 * defaults in, parse lines or load a file, and then ask the getters what was stored. Groups are 11
 * to 16 and 61 to 66, each with three cells in two sets: a key with C means set 0, a key with P
 * set 1. Tests that move the program folder or XDG_CONFIG_HOME put the old value back, because the
 * whole process shares them.
 */
#include <QByteArray>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sheet/sheets.h"
#include "catalogue/colors.h"
#include "test_support.h"
#include "platform/program_folders.h"

namespace {

// Gives each test fresh colours. A body that parses several times calls ColorDefaultSet again in
// between, so that a colour set by one step is not mistaken for the result of the next.
class Colors : public ::testing::Test {
protected:
    void SetUp() override { ColorDefaultSet(); }
};

// The default colours of every group, checked in both sets.
TEST_F(Colors, Defaults) {
    // kind is the last digit of a group, parts2 the default of its third cell. The first two cells
    // have the same default in all groups: 0 and 8421504, which is 0x808080.
    struct Row { int kind; Color parts2; };
    const Row rows[] = {{1, 0x808080}, {2, 0x808080}, {3, 0x8080FF}, {4, 0xFF8080}, {5, 0x808080}, {6, 0xC0C0C0}};
    for (int set = 0; set < 2; ++set)
        for (int circuit : {1, 6})
            for (const auto& r : rows) {
                const int group = circuit * 10 + r.kind;
                EXPECT_EQ(BorderColorGet(group, set), 0u) << group;
                EXPECT_EQ(Parts1ColorGet(group, set), 8421504u) << group;
                EXPECT_EQ(Parts2ColorGet(group, set), r.parts2) << group;
            }
    EXPECT_EQ(SheetBackColor, 16777215u);
}

// Every cell first gets a value other than zero. A border cell holds 0 by default, so a getter
// that answered a wrong group from a real cell could otherwise pass unseen.
TEST_F(Colors, GettersRefuseOtherGroupsAndSets) {
    for (int set = 0; set < 2; ++set)
        for (int g = 0; g < kPartGroups; ++g)
            for (int i = 1; i <= 3; ++i)
                ColorFileValueSet(set, kPartGroupList[g], i, 1000 + set * 100 + g * 10 + i);
    // These lie just outside the groups, 10 and 17 around 11 to 16 and 60 and 67 around 61 to 66,
    // besides 0 and a negative number.
    for (int group : {0, 17, 60, 10, 67, -11})
        for (int set : {0, 1}) {
            EXPECT_EQ(BorderColorGet(group, set), 0u);
            EXPECT_EQ(Parts1ColorGet(group, set), 0u);
            EXPECT_EQ(Parts2ColorGet(group, set), 0u);
        }
    for (int set : {2, -1}) EXPECT_EQ(Parts2ColorGet(11, set), 0u);
    // Each group gives its own cells.
    for (int set = 0; set < 2; ++set)
        for (int g = 0; g < kPartGroups; ++g) {
            // Group index 2 in set 1, for example, holds 1121, 1122 and 1123, so a swapped cell
            // shows.
            EXPECT_EQ(BorderColorGet(kPartGroupList[g], set), Color(1000 + set * 100 + g * 10 + 1));
            EXPECT_EQ(Parts1ColorGet(kPartGroupList[g], set), Color(1000 + set * 100 + g * 10 + 2));
            EXPECT_EQ(Parts2ColorGet(kPartGroupList[g], set), Color(1000 + set * 100 + g * 10 + 3));
        }
}

// A key is a set letter, the two digits of the group, an underscore and the cell: 1 for the
// border, 2 and 3 for the two part colours. B00_0 is the sheet's ground colour and belongs to no
// set.
TEST_F(Colors, FileLines) {
    ColorFileParse({"B00_0 = 0"});
    EXPECT_EQ(SheetBackColor, 0u);
    EXPECT_EQ(Parts2ColorGet(13, 0), 0x8080FFu);

    ColorDefaultSet();
    ColorFileParse({"P13_3 = 255"});
    EXPECT_EQ(Parts2ColorGet(13, 1), 255u);
    EXPECT_EQ(Parts2ColorGet(13, 0), 0x8080FFu);

    // The ground line and a lower-case line keep the set of the line before.
    ColorDefaultSet();
    // The current set is 1 after P11_1, still 1 after B00_0, 0 after C12_1 and 1 again after
    // P12_2, so c16_3 and x15_1 both store into set 1.
    ColorFileParse({"P11_1 = 1", "B00_0 = 5", "C12_1 = 2", "P12_2 = 3", "c16_3 = 4", "x15_1 = 6"});
    EXPECT_EQ(BorderColorGet(11, 1), 1u);
    EXPECT_EQ(SheetBackColor, 5u);
    EXPECT_EQ(BorderColorGet(12, 0), 2u);
    EXPECT_EQ(Parts1ColorGet(12, 1), 3u);
    EXPECT_EQ(Parts2ColorGet(16, 1), 4u);
    EXPECT_EQ(Parts2ColorGet(16, 0), 0xC0C0C0u);
    EXPECT_EQ(BorderColorGet(15, 1), 6u);
    ColorDefaultSet();
    // A parse begins in set 0, even though the parse before this one ended in set 1.
    ColorFileParse({"c16_3 = 4"});
    EXPECT_EQ(Parts2ColorGet(16, 0), 4u);

    // Keys naming no cell change nothing; a value followed by text reads as its number; a key
    // that comes twice keeps its last value; the value may be written in &H form.
    ColorDefaultSet();
    // Groups 17 and 60 and cells 0 and 4 do not exist. &HFF00FF needs no closing & since it is too
    // long for 16 bits; a short form such as &H8080 would read as a negative number.
    ColorFileParse({"C17_1 = 9", "C60_1 = 9", "C11_0 = 9", "C11_4 = 9", "C64_2 = 255 red",
                    "C65_1 = 7", "C65_1 = 8", "P66_2 = &HFF00FF"});
    EXPECT_EQ(BorderColorGet(11, 0), 0u);
    EXPECT_EQ(Parts1ColorGet(11, 0), 8421504u);
    EXPECT_EQ(Parts1ColorGet(64, 0), 255u);
    EXPECT_EQ(BorderColorGet(65, 0), 8u);
    EXPECT_EQ(Parts1ColorGet(66, 1), 0xFF00FFu);
    EXPECT_EQ(SheetBackColor, 0xFFFFFFu);
}

TEST_F(Colors, LinesWithoutAnEntryChangeNothing) {
    // Empty lines, lines without a key number or without a value, and values that do not fit a
    // 32-bit colour leave the ground white, every cell and the current set as they were.
    ColorFileParse({"P11_1 = 1", "", "   ", "Cxx_1 = 5", "C", "C11_1 = ", "C11_1 = abc",
                    "C11_1 = 99999999999", "C11_1 = -99999999999", "C11_1 = 1E40", "P12_1 = 2"});
    EXPECT_EQ(SheetBackColor, 0xFFFFFFu);
    EXPECT_EQ(BorderColorGet(11, 1), 1u);
    EXPECT_EQ(BorderColorGet(11, 0), 0u);
    EXPECT_EQ(BorderColorGet(12, 1), 2u);
    ColorDefaultSet();
    ColorFileParse({"P11_1 = 1", "C", "12_1 = 3"});
    EXPECT_EQ(BorderColorGet(12, 1), 0u) << "line \"C\" must not switch to the screen set";
    EXPECT_EQ(BorderColorGet(12, 0), 0u);
    ColorDefaultSet();
    // In 32 bits this number has the pattern of -1. It is refused for its size and not wrapped, so
    // the border keeps its 0.
    ColorFileParse({"C11_1 = 4294967295"});
    EXPECT_EQ(BorderColorGet(11, 0), 0u);
}

TEST_F(Colors, FileOnDisk) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(korvan_test::OutputDir()) / "colorfile";
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_FALSE(ColorFileLoadFrom((folder / "korvantd.col").string()));
    EXPECT_EQ(SheetBackColor, 0xFFFFFFu);
    {
        std::ofstream out(folder / "korvantd.col", std::ios::binary);
        // Binary mode keeps the line ends as written here. The empty line must not disturb its
        // neighbours, and the last entry has to be read although no line end follows it.
        out << "C16_2 = 255\r\nB00_0 = 12632256\r\n\r\nP61_1 = 65280";
    }
    EXPECT_TRUE(ColorFileLoadFrom((folder / "korvantd.col").string()));
    EXPECT_EQ(Parts1ColorGet(16, 0), 255u);
    EXPECT_EQ(Parts1ColorGet(66, 0), 8421504u);
    EXPECT_EQ(SheetBackColor, 12632256u);
    EXPECT_EQ(BorderColorGet(61, 1), 65280u);
}

}  // namespace

namespace {

TEST(ColorFile, ReadFromTheProgramFolderWithoutRegardToCase) {
    namespace fs = std::filesystem;
    ColorDefaultSet();
    const fs::path folder = fs::path(korvan_test::OutputDir()) / "colorfolder";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // ProgramDirectory is put back in the last line. The checks are EXPECT and not ASSERT, so a
    // failed one still lets the test reach it.
    const std::string saved = ProgramDirectory;
    ProgramDirectory = folder.string();
    EXPECT_FALSE(ColorFileLoad());
    {
        std::ofstream out(folder / "KorvanTD.col", std::ios::binary);
        out << "P15_3 = 4227072\r\n";
    }
    EXPECT_TRUE(ColorFileLoad());
    EXPECT_EQ(Parts2ColorGet(15, 1), 4227072u);
    EXPECT_EQ(Parts2ColorGet(15, 0), 0x808080u);
    ProgramDirectory = saved;
}

TEST(ColorFile, TheSettingsFolderComesBeforeTheProgramFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(korvan_test::OutputDir()) / "colorsettings";
    fs::remove_all(root);
    const fs::path program = root / "program";
    const fs::path config = root / "config";
    fs::create_directories(program);
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Set before SettingsDefaultFolder is called, so that the settings folder lies under the
    // test's own output.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
    const std::string savedProgram = ProgramDirectory;
    ProgramDirectory = program.string();
    {
        std::ofstream out(program / "KORVANTD.COL", std::ios::binary);
        out << "P15_3 = 111\r\n";
    }
    ColorDefaultSet();
    // The settings folder does not exist yet, so the load falls back to the program folder.
    EXPECT_TRUE(ColorFileLoad());
    EXPECT_EQ(Parts2ColorGet(15, 1), 111u);

    fs::create_directories(fs::path(SettingsDefaultFolder()));
    {
        std::ofstream out(fs::path(SettingsDefaultFolder()) / "korvantd.col", std::ios::binary);
        out << "P15_3 = 222\r\n";
    }
    // Without the defaults put back, the 111 of the first load could stay and blur which file was
    // read.
    ColorDefaultSet();
    EXPECT_TRUE(ColorFileLoad());
    EXPECT_EQ(Parts2ColorGet(15, 1), 222u);

    ProgramDirectory = savedProgram;
    // A null array means the variable was not set at all. It is then removed, because putting back
    // an empty value would leave it defined.
    if (savedConfig.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", savedConfig);
}

}  // namespace

namespace {

TEST(ColorFile, ArbitraryLinesNeverReachOutsideTheTable) {
    // Lines of random characters, many of them shaped like keys, only ever store into a cell
    // or the ground colour; nothing breaks.
    ColorDefaultSet();
    uint32_t seed = 12345;
    // The fixed seed gives the same lines in every run. The unsigned product wraps at 32 bits, and
    // bits 16 to 30 make a number from 0 to 32767.
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    const std::string alphabet = "CPBcpx0123456789 _=.-+&HhEe\t";
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) {
        std::string line;
        const int length = int(next() % 24);
        for (int k = 0; k < length; ++k) line += alphabet[next() % alphabet.size()];
        lines.push_back(line);
    }
    ColorFileParse(lines);
    for (const auto& line : lines) {
        // Each line starts from set 0 here, while a parse hands the set on from line to line. The
        // reader changes it in place, and the entry must carry the set it leaves behind.
        int set = 0;
        ColorFileEntry entry;
        if (ColorFileLineRead(line, set, entry)) {
            EXPECT_TRUE(set == 0 || set == 1);
            EXPECT_EQ(entry.set, set);
        }
    }
}

}  // namespace

namespace {

TEST(ColorText, HexTextAndTheReadingOfATypedColour) {
    EXPECT_EQ(HexText(0xFFFFFF), "&H00FFFFFF&");
    EXPECT_EQ(HexText(255), "&H000000FF&");
    EXPECT_EQ(HexText(0), "&H00000000&");
    EXPECT_EQ(HexText(-1), "&HFFFFFFFF&");
    struct Case { const char* text; bool valid; int32_t color; };
    // Without a closing &, &H8080 is the 16-bit -32640 and refused; &H8080& is 32896. Halves go to
    // the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text without a number counts as 0.
    const Case cases[] = {
        {"255", true, 255},          {"  &H000000FF&  ", true, 255}, {"&HFF0000", true, 0xFF0000},
        {"&H8080&", true, 0x8080},   {"&H8080", false, 0},           {"&H00008080", false, 0},
        {"&HFFFF&", true, 0xFFFF},   {"16777215", true, 0xFFFFFF},   {"16777216", false, 0},
        {"-1", false, 0},            {"&HFFFFFFFF&", false, 0},      {"&H80000005&", false, 0},
        {"abc", true, 0},            {"", true, 0},                  {"2.5", true, 2},
        {"3.5", true, 4},            {"1e300", false, 0},            {"&H1FFFFFFFF&", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted text gives -7, so finding it afterwards shows that a refusal leaves the
        // output untouched.
        int32_t color = -7;
        EXPECT_EQ(ColorTextRead(c.text, color), c.valid) << c.text;
        EXPECT_EQ(color, c.valid ? c.color : -7) << c.text;
    }
}

// The 73 lines of the colour file for the defaults, in their order, built from the default
// colours of each kind.
std::vector<std::string> DefaultColorFileLines() {
    const int groups[] = {11, 12, 13, 14, 15, 16, 61, 62, 63, 64, 65, 66};
    const char* parts2[] = {"8421504", "8421504", "8421631", "16744576", "8421504", "12632256"};
    std::vector<std::string> expected{"B00_0 = 16777215"};
    for (const char* set : {"C", "P"})
        for (int g : groups) {
            const std::string key = set + std::to_string(g) + "_";
            expected.push_back(key + "1 = 0");
            expected.push_back(key + "2 = 8421504");
            // The group's last digit less one picks the colour: 63 gives index 2, 8421631 or
            // 0x8080FF. One ground line and 2 x 12 x 3 cells make the 73 lines.
            expected.push_back(key + "3 = " + parts2[g % 10 - 1]);
        }
    return expected;
}

TEST_F(Colors, TheFileWrittenForTheDefaultsAndReadBack) {
    const std::vector<std::string> expected = DefaultColorFileLines();
    ASSERT_EQ(expected.size(), 73u);
    EXPECT_EQ(ColorFileLines(), expected);

    // Every cell and the ground come back from the file; a value with the highest bit set is
    // written as the negative number it is, and read back it is refused like a typed one.
    PartsColor[1][6][0] = 255;
    PartsColor[0][9][2] = 0x80000005u;
    SheetBackColor = 0x123456;
    const auto lines = ColorFileLines();
    // The index is 1 + 36 x set + 3 x group index + cell index: 1 + 36 + 18 + 0 = 55 here, and 1 +
    // 0 + 27 + 2 = 30 below.
    EXPECT_EQ(lines[55], "P61_1 = 255");
    EXPECT_EQ(lines[30], "C64_3 = -2147483643");
    PartColorTable written = PartsColor;
    ColorDefaultSet();
    // The refused value leaves its cell at the default, so the expected table takes the default
    // there. This has to come after the reset and before the parse, or the cell would be compared
    // with itself.
    written[0][9][2] = PartsColor[0][9][2];
    ColorFileParse(lines);
    EXPECT_EQ(PartsColor, written);
    EXPECT_EQ(SheetBackColor, 0x123456u);
}

TEST(ColorFile, SavedIntoTheSettingsFolderUnderTheNameFoundThere) {
    namespace fs = std::filesystem;
    const fs::path config = fs::path(korvan_test::OutputDir()) / "colorsave";
    fs::remove_all(config);
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
    ColorDefaultSet();
    std::string path;
    // The test makes no settings folder, so the save must work without one. It hands back the full
    // path it wrote to.
    ASSERT_TRUE(ColorFileSave(path).ok);
    EXPECT_EQ(path, (fs::path(SettingsDefaultFolder()) / "KORVANTD.COL").string());
    EXPECT_EQ(ColorFilePath(), path);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Byte for byte: every line ended by CR LF.
    std::string expected;
    for (const std::string& line : DefaultColorFileLines()) expected += line + "\r\n";
    EXPECT_EQ(bytes, expected);
    // A file of another case is written again under its own name.
    fs::rename(path, fs::path(SettingsDefaultFolder()) / "korvantd.col");
    // The save must reuse the file it finds; a second one under the capital name would leave two
    // that differ only in case.
    ASSERT_TRUE(ColorFileSave(path).ok);
    EXPECT_EQ(fs::path(path).filename(), "korvantd.col");
    EXPECT_FALSE(fs::exists(fs::path(SettingsDefaultFolder()) / "KORVANTD.COL"));
    if (savedConfig.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", savedConfig);
}

}  // namespace
