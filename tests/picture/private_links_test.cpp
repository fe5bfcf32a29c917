// The picture files of the private temporary folder (the picture data file and the two history
// lists) are written as regular files of that folder, never through a link put in their place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "picture_fixture.h"
#include "platform/textfile.h"
#include "support/files.h"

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

}  // namespace
}  // namespace korvan_test
