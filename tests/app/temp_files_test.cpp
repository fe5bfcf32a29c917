// The program's temporary files: its own private folder, and only the files it made deleted.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "platform/temp_folder.h"
#include "platform/textfile.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

// The files this run wrote go (a link put in the place of one goes, and what it led to stays);
// what anybody else put in the folder, a "*.TMP" of the same name pattern included, stays until
// the folder itself is removed, and nothing outside the folder is touched.
TEST(TempFiles, OnlyTheFilesTheProgramMadeAreDeleted) {
    const std::string folder = ProgramTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder, QDir::tempPath().toStdString()) << "never the shared temporary folder";
    EXPECT_EQ(ProgramTempFolder(), folder) << "one folder for the whole run";

    const fs::path others = fs::path(QDir::tempPath().toStdString()) / "korvan-test-other.TMP";
    std::ofstream(others) << "someone else's";
    const fs::path own = fs::path(folder);
    for (const char* made : {"~KVL0001.TMP", "~KVL0000.TMP", "~KVL0002.TMP"})
        ASSERT_TRUE(WriteTextLines((own / made).string(), {"picture"}, FileTarget::PrivateFile).ok) << made;
    const fs::path target = korvan_test::FreshOutputFolder("temp_files", "outside") / "victim.TMP";
    std::ofstream(target) << "the target's own";
    fs::remove(own / "~KVL0002.TMP");
    fs::create_symlink(target, own / "~KVL0002.TMP");
    std::ofstream(own / "~kvl0009.tmp") << "put there by another";
    std::ofstream(own / "note.txt") << "not a temporary file";

    TempFileDelete();
    for (const char* made : {"~KVL0001.TMP", "~KVL0000.TMP", "~KVL0002.TMP"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(own / made))) << made;
    EXPECT_EQ(korvan_test::FileBytes(target), "the target's own");
    EXPECT_TRUE(fs::exists(own / "~kvl0009.tmp"));
    EXPECT_TRUE(fs::exists(own / "note.txt"));
    EXPECT_TRUE(fs::exists(others));
    fs::remove(others);
    ProgramTempFolderRemove();
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
