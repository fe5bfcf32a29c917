// The program's temporary files: its own private folder, and only its own files deleted.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "platform/temp_folder.h"

namespace {

// Plants files inside and outside the program's folder, runs the deletion and checks which
// survive. The folder itself is removed last, since that also takes the survivor inside it.
TEST(TempFiles, OnlyTheProgramsOwnFilesAreDeleted) {
    const std::string folder = ProgramTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder, QDir::tempPath().toStdString()) << "never the shared temporary folder";
    EXPECT_EQ(ProgramTempFolder(), folder) << "one folder for the whole run";

    const std::filesystem::path others = std::filesystem::path(QDir::tempPath().toStdString()) / "korvan-test-other.TMP";
    std::ofstream(others) << "someone else's";
    const std::filesystem::path ours = std::filesystem::path(folder) / "~KVL0001.TMP";
    // Has to go like the upper-case name above, so the match cannot depend on case.
    const std::filesystem::path lower = std::filesystem::path(folder) / "~kvl0000.tmp";
    const std::filesystem::path kept = std::filesystem::path(folder) / "note.txt";
    // Each unnamed stream closes at the end of its statement, so no open handle hinders the
    // deletion.
    std::ofstream(ours) << "picture";
    std::ofstream(lower) << "list";
    std::ofstream(kept) << "not a temporary file";

    TempFileDelete();
    EXPECT_FALSE(std::filesystem::exists(ours));
    EXPECT_FALSE(std::filesystem::exists(lower));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(others));
    std::filesystem::remove(others);
    // note.txt is still inside, so this must remove a folder that is not empty.
    ProgramTempFolderRemove();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
