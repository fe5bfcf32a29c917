#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/textfile.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const std::string& name) {
    fs::path p = fs::path(korvan_test::OutputDir()) / "textfile" / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(TextFile, Cp932KeepsBackslashAndTildeAndJapanese) {
    // CP932 keeps 0x5C and 0x7E as the ASCII characters (Shift_JIS would make them yen and overline).
    EXPECT_EQ(Utf8ToCp932("C:\\KORVAN\\~KVL0001.TMP"), "C:\\KORVAN\\~KVL0001.TMP");
    EXPECT_EQ(Cp932ToUtf8("a\\b~c"), "a\\b~c");
    EXPECT_EQ(Utf8ToCp932("標準"), "\x95\x57\x8F\x80");
    EXPECT_EQ(Utf8ToCp932("ｽﾄﾚｰﾄ"), "\xBD\xC4\xDA\xB0\xC4");   // half-width katakana: one byte each
    for (const char* text : {"ﾊﾟｰﾂ色の設定", "Jr サーキット ～ ① ㎡ －", "部屋の広さ × ＝", "plain ASCII 123"}) {
        EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text) << text;
    }
}

TEST(TextFile, UnconvertibleCharactersAreReplacedNotFatal) {
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");      // an emoji has no CP932 code
    EXPECT_EQ(Utf8ToCp932("a\xE3\x81" "b"), "a?b");               // a broken UTF-8 sequence
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");              // a lead byte cut off at the end
    EXPECT_EQ(Cp932ToUtf8("x\xA0y"), "x\xEF\xBF\xBDy");
}

TEST(TextFile, SplitLinesAtEveryLineEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitLines(""), V{});
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb\rc"), (V{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(SplitLines("\r\r\n"), (V{"", ""}));
}

TEST(TextFile, WriteAndReadBackAsCp932WithCrLf) {
    fs::path dir = FreshFolder("roundtrip");
    std::string path = (dir / "course.kvl").string();
    std::vector<std::string> lines = {"[ Basic Data ]", "Course Name = 日本のコース～\\", "", "end"};
    TextFileResult r = WriteTextLines(path, lines);
    ASSERT_TRUE(r.ok) << r.error;
    std::string bytes = Slurp(path);
    EXPECT_EQ(bytes.substr(0, 16), "[ Basic Data ]\r\n");
    EXPECT_NE(bytes.find(Utf8ToCp932("日本のコース～\\") + "\r\n\r\nend\r\n"), std::string::npos);
    auto back = ReadTextLines(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, lines);
}

TEST(TextFile, FailedWritesSayWhyAndLeaveTheOldFileWhole) {
    fs::path dir = FreshFolder("fail");
    std::string path = (dir / "old.kvl").string();
    ASSERT_TRUE(WriteFileBytes(path, "old contents\r\n").ok);
    // Root ignores a read-only folder, so make the write impossible: a parent that is a file,
    // and a folder that does not exist.
    fs::path blocker = dir / "plain-file";
    ASSERT_TRUE(WriteFileBytes(blocker.string(), "x").ok);
    for (const fs::path& target : {blocker / "new.kvl", dir / "no-such-folder" / "new.kvl"}) {
        TextFileResult r = WriteTextLines(target.string(), {"line"});
        EXPECT_FALSE(r.ok) << target;
        EXPECT_FALSE(r.error.empty());
    }
    // Writing over a folder fails too, and nothing is left behind.
    fs::create_directories(dir / "a-folder");
    EXPECT_FALSE(WriteFileBytes((dir / "a-folder").string(), "x").ok);
    EXPECT_EQ(Slurp(path), "old contents\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 3);   // old.kvl, plain-file, a-folder: no temporary file left
}

TEST(TextFile, ReadingAMissingFileSaysSo) {
    std::string error;
    EXPECT_FALSE(ReadTextLines("/nonexistent/KORVANTD.INI", &error));
    EXPECT_FALSE(error.empty());
    fs::path dir = FreshFolder("folder-read");
    EXPECT_FALSE(ReadFileBytes(dir.string(), &error));
}

// A file far above the limit (sparse: 3 GB that cost no disk) is refused on its size, before a
// byte of it is read; one just at the limit is read whole.
TEST(TextFile, AFileAboveTheLimitIsRefusedWithoutBeingRead) {
    const fs::path dir = FreshFolder("too_large");
    const std::string huge = (dir / "huge.KVL").string();
    ASSERT_TRUE(korvan_test::MakeSparseFile(huge, 3ull << 30));
    const unsigned long long before = korvan_test::ProcessBytesRead();
    std::string error;
    bool tooLarge = false;
    EXPECT_FALSE(ReadFileBytes(huge, &error, kReadFileMaxBytes, &tooLarge));
    EXPECT_TRUE(tooLarge);
    EXPECT_EQ(error, kFileTooLargeText);
    EXPECT_FALSE(ReadTextLines(huge, &error));
    EXPECT_EQ(error, kFileTooLargeText);
    EXPECT_LT(korvan_test::ProcessBytesRead() - before, 1u << 20);

    const std::string edge = (dir / "edge.txt").string();
    ASSERT_TRUE(korvan_test::MakeSparseFile(edge, 100));
    EXPECT_EQ(ReadFileBytes(edge, &error, 100)->size(), 100u);
    EXPECT_FALSE(ReadFileBytes(edge, &error, 99, &tooLarge));
    EXPECT_TRUE(tooLarge);
}

TEST(TextFile, PathsAndCaseFreeLookup) {
    EXPECT_EQ(JoinPath("/a/b", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(JoinPath("/a/b/", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(JoinPath("/a/b/", "/c.txt"), "/a/b/c.txt");
    EXPECT_EQ(JoinPath("/", "c.txt"), "/c.txt");
    EXPECT_EQ(JoinPath("", "c.txt"), "c.txt");

    fs::path dir = FreshFolder("nocase");
    ASSERT_TRUE(WriteFileBytes((dir / "korvantd.psz").string(), "x").ok);
    fs::create_directories(dir / "OPENING.KVL");   // a folder does not count as the file
    EXPECT_EQ(FindFileNoCase(dir.string(), "KORVANTD.PSZ"), (dir / "korvantd.psz").string());
    EXPECT_EQ(FindFileNoCase(dir.string(), "Opening.KVL"), "");
    EXPECT_EQ(FindFileNoCase(dir.string(), "KORVANTD.COL"), "");
    EXPECT_TRUE(FileExists((dir / "korvantd.psz").string()));
    EXPECT_FALSE(FileExists((dir / "OPENING.KVL").string()));
    EXPECT_FALSE(FileExists(""));
}
