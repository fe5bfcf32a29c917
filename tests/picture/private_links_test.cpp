// The picture files of the private temporary folder (the picture data file and the two history
// lists) are read and written as regular files of that folder, never through a link put in
// their place, and a FIFO or a folder there is no file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "picture_fixture.h"
#include "platform/textfile.h"
#include "support/files.h"
#include "support/hang_guard.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

using PrivateLinks = PictureRun;

TEST_F(PrivateLinks, TheWindowsCloseWritesItsFilesInTheFolderNotThroughLinks) {
    OpenSheet(0, "A");
    SheetNo = 0;
    ASSERT_FALSE(PictureNew(0).empty());
    PictureHistoryClose();   // the list files are there as well now
    const fs::path outside = FreshOutputFolder("private_links", "outside");
    const char* names[] = {"~KVL0001.TMP", kPictureTitleListName, kPictureLinkListName};
    for (const char* name : names) {
        const fs::path victim = outside / name;
        std::ofstream(victim, std::ios::binary) << "not the program's";
        fs::remove(FilePath(name));
        fs::create_symlink(victim, FilePath(name));
    }
    Sheets[kPageSlot].BlankTop = 31;
    ClearMsgBoxHistory();
    PictureHistoryClose();
    EXPECT_TRUE(MsgBoxHistory().empty());
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileBytes(outside / name), "not the program's");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(FilePath(name))));
    }
    const auto data = ReadTextLines(FilePath("~KVL0001.TMP"));
    ASSERT_TRUE(data);
    EXPECT_NE(std::find(data->begin(), data->end(), "Blank Top = 31"), data->end());
    EXPECT_EQ(ReadTextLines(FilePath(kPictureLinkListName)), std::vector<std::string>{"0001:0:True"});
}

// What is put in the place of a file of the folder, and whether it is a link (which the write
// replaces) or a thing that is no file (which the write refuses and leaves).
struct InPlace {
    const char* what;
    bool link;
    // Replaces the file at path; target is an outside file with content of the file's kind.
    std::function<void(const fs::path& path, const fs::path& target)> put;
};

const InPlace kInPlace[] = {
    {"a link to an outside file", true,
     [](const fs::path& path, const fs::path& target) {
         fs::remove(path);
         fs::create_symlink(target, path);
     }},
    {"a dangling link", true,
     [](const fs::path& path, const fs::path& target) {
         fs::remove(path);
         fs::create_symlink(target.string() + ".gone", path);
     }},
    {"a FIFO", false,
     [](const fs::path& path, const fs::path&) {
         fs::remove(path);
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
     }},
    {"a folder", false,
     [](const fs::path& path, const fs::path&) {
         fs::remove(path);
         fs::create_directory(path);
     }},
};

bool AnyFileHolds(const fs::path& folder, const std::string& line) {
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!fs::is_regular_file(fs::symlink_status(e.path()))) continue;
        const auto lines = ReadTextLines(e.path().string());
        if (lines && std::find(lines->begin(), lines->end(), line) != lines->end()) return true;
    }
    return false;
}

// Each message says the file is not a file, and none that it is not found.
void ExpectNotAFile(const std::vector<MsgBoxCall>& messages, size_t count) {
    EXPECT_EQ(messages.size(), count);
    for (const MsgBoxCall& m : messages) {
        EXPECT_NE(m.text.find("はファイルではありません"), std::string::npos) << m.text;
        EXPECT_EQ(m.text.find("見つかりません"), std::string::npos) << m.text;
    }
}

// A picture chosen in the history whose data file was replaced: the choice is refused as for a
// file that cannot be read, nothing of an outside file reaches slot 10, the folder or a sheet,
// and the close leaves the thing where it was.
TEST_F(PrivateLinks, APictureDataFileReadsOnlyAsAFileOfTheFolder) {
    const fs::path outside = FreshOutputFolder("private_links", "outside-data");
    for (const InPlace& in : kInPlace) {
        SCOPED_TRACE(in.what);
        TearDown();
        SetUp();
        OpenSheet(0, "A").BlankLeft = 11;
        OpenSheet(1, "B").BlankLeft = 22;
        SheetNo = 0;
        ASSERT_FALSE(PictureNew(0).empty());
        SheetNo = 1;
        ASSERT_FALSE(PictureNew(1).empty());
        PictureLinkReset();
        const fs::path fileA = FilePath("~KVL0001.TMP");
        // Outside, a picture data file that reads well, with values of its own.
        auto lines = ReadTextLines(fileA.string());
        ASSERT_TRUE(lines);
        std::replace(lines->begin(), lines->end(), std::string("Blank Left = 11"), std::string("Blank Left = 77"));
        const fs::path target = outside / "picture.TMP";
        ASSERT_TRUE(WriteTextLines(target.string(), *lines).ok);
        const std::string targetBytes = FileBytes(target);
        in.put(fileA, target);
        const fs::file_type placed = fs::symlink_status(fileA).type();

        ClearMsgBoxHistory();
        {
            HangGuard guard;   // a read waiting on the FIFO for a writer ends the test program
            PictureHistoryModel().Choose(1);
        }
        ExpectNotAFile(MsgBoxHistory(), 1);
        if (!MsgBoxHistory().empty()) {
            EXPECT_NE(MsgBoxHistory()[0].text.find("~KVL0001.TMP を読み込めません"), std::string::npos);
        }
        EXPECT_EQ(PictureHistoryModel().Shown(), 0) << "the history stays on the picture shown";
        EXPECT_EQ(Sheets[kPageSlot].BlankLeft, 22) << "nothing of the outside file is read";

        PictureLinkReset();
        PictureHistoryClose();
        EXPECT_EQ(fs::symlink_status(fileA).type(), placed) << "the close writes back the picture shown only";
        EXPECT_FALSE(AnyFileHolds(ProgramTempFolder(), "Blank Left = 77")) << "the outside file was copied in";
        EXPECT_TRUE(FileBytes(target) == targetBytes);
        EXPECT_EQ(Sheets[0].BlankLeft, 11);
        EXPECT_EQ(Sheets[1].BlankLeft, 22);
    }
}

// The history lists replaced: the history of the run is the program's own (a new picture and
// the close take nothing of an outside list), a link goes and the lists are written in the
// folder, and a FIFO or a folder is refused as no file, with a message, and left.
TEST_F(PrivateLinks, TheHistoryListsTakeNothingOfWhatStandsInTheirPlace) {
    const fs::path outside = FreshOutputFolder("private_links", "outside-lists");
    const std::pair<const char*, const char*> lists[] = {{kPictureTitleListName, "外のﾀｲﾄﾙ 2026/01/01"},
                                                         {kPictureLinkListName, "0009:0:True"}};
    for (const InPlace& in : kInPlace) {
        SCOPED_TRACE(in.what);
        TearDown();
        SetUp();
        OpenSheet(0, "A");
        SheetNo = 0;
        ASSERT_FALSE(PictureNew(0).empty());
        PictureHistoryClose();   // the lists are in the folder now
        std::vector<std::string> targetBytes;
        for (const auto& [name, line] : lists) {
            const fs::path target = outside / name;
            ASSERT_TRUE(WriteTextLines(target.string(), {line}).ok);
            targetBytes.push_back(FileBytes(target));
            in.put(FilePath(name), target);
        }

        ClearMsgBoxHistory();
        {
            HangGuard guard;
            ASSERT_FALSE(PictureNew(0).empty());   // where the lists would be read back
            PictureHistoryClose();
        }
        const PictureHistory& h = PictureHistoryModel();
        EXPECT_EQ(h.Count(), 2);
        EXPECT_EQ(std::find(h.Titles().begin(), h.Titles().end(), lists[0].second), h.Titles().end());
        EXPECT_EQ(std::find(h.Links().begin(), h.Links().end(), lists[1].second), h.Links().end());
        for (size_t i = 0; i < 2; ++i) {
            const fs::path file = FilePath(lists[i].first);
            EXPECT_TRUE(FileBytes(outside / lists[i].first) == targetBytes[i]) << lists[i].first;
            if (in.link) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << lists[i].first;
                EXPECT_EQ(ReadTextLines(file.string()), i == 0 ? h.Titles() : h.Links());
            } else {
                EXPECT_EQ(fs::symlink_status(file).type(), in.what == std::string("a FIFO") ? fs::file_type::fifo
                                                                                            : fs::file_type::directory);
            }
        }
        ExpectNotAFile(MsgBoxHistory(), in.link ? 0 : 2);
    }
}

}  // namespace
}  // namespace korvan_test
