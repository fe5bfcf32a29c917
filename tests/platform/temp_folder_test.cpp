// The private temporary folders: each records its owner, and a start clears those of runs that
// were killed, never a running program's nor another user's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/temp_folder.h"
#include "temp_folder_fixture.h"

namespace fs = std::filesystem;
using korvan_test::DeadProcess;
using korvan_test::FolderOwnedBy;
using korvan_test::FreshFolder;

TEST(TempFolder, AMadeFolderRecordsItsOwner) {
    const fs::path base = FreshFolder("made");
    const std::string folder = TempFolderMake(base.string());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::path(folder).parent_path(), base);
    EXPECT_EQ(fs::path(folder).filename().string().rfind("korvantd-", 0), 0u);
    std::ifstream owner(fs::path(folder) / kTempFolderOwnerFile);
    long pid = 0;
    owner >> pid;
    EXPECT_EQ(pid, static_cast<long>(getpid()));
    // A running program's folder survives a start; so does the folder of this very process.
    EXPECT_EQ(TempFoldersStaleRemove(base.string()), 0);
    EXPECT_TRUE(fs::exists(folder));
    // No folder can be made where the base is no folder: nothing falls back to the base.
    EXPECT_TRUE(TempFolderMake((base / "missing" / "deeper").string()).empty());
}

TEST(TempFolder, AStartRemovesOnlyTheFoldersOfDeadProcessesOfThisUser) {
    const fs::path base = FreshFolder("stale");
    const long dead = DeadProcess();
    ASSERT_FALSE(ProcessRuns(dead));
    ASSERT_TRUE(ProcessRuns(getppid()));
    const fs::path stale = FolderOwnedBy(base, "korvantd-dead01", std::to_string(dead));
    const fs::path live = FolderOwnedBy(base, "korvantd-live01", std::to_string(getppid()));
    const fs::path unowned = FolderOwnedBy(base, "korvantd-nobody", "");
    const fs::path garbled = FolderOwnedBy(base, "korvantd-garble", "not a number");
    const fs::path otherName = FolderOwnedBy(base, "someone-else", std::to_string(dead));
    const fs::path otherUser = FolderOwnedBy(base, "korvantd-other1", std::to_string(dead));
    const bool chowned = chown(otherUser.c_str(), getuid() + 1, static_cast<gid_t>(-1)) == 0;
    std::ofstream(base / "korvantd-file") << std::to_string(dead);   // a file, not a folder
    std::ofstream(base / "shared.TMP") << "x";

    EXPECT_EQ(TempFoldersStaleRemove(base.string()), chowned ? 1 : 2);
    EXPECT_FALSE(fs::exists(stale));
    for (const fs::path& kept : {live, unowned, garbled, otherName, base / "korvantd-file", base / "shared.TMP"}) {
        EXPECT_TRUE(fs::exists(kept)) << kept;
    }
    if (chowned) {
        EXPECT_TRUE(fs::exists(otherUser / "~KVL0001.TMP"));
    }
}
