// What the start's clean-up reads of a folder named like a private one: only an owner record
// that is a plain file of a record's size, and only a number a process can have. And where the
// private folder is made when the temporary directory of the environment is no directory.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/msgbox.h"
#include "platform/temp_folder.h"
#include "temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

// The clean-up of base run in a child that is stopped after a few seconds: the number of
// folders removed, or nothing when it did not end by itself (it hung).
std::optional<int> StaleRemoveInAChild(const fs::path& base) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        _exit(TempFoldersStaleRemove(base.string()));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

long PidMax() {
    std::ifstream in("/proc/sys/kernel/pid_max");
    long value = 0;
    return in >> value ? value : long(INT_MAX) + 1;
}

TEST(TempFolderOwner, ARecordThatIsNoPlainFileOfARecordsSizeKeepsItsFolderAndHoldsNothingUp) {
    const fs::path base = FreshFolder("odd_records");
    const std::string dead = std::to_string(DeadProcess());
    const fs::path plain = FolderOwnedBy(base, "korvantd-plain1", dead);

    // A FIFO: opened for reading the usual way it waits for a writer for good.
    const fs::path fifo = FolderOwnedBy(base, "korvantd-fifo01", "");
    ASSERT_EQ(mkfifo((fifo / kTempFolderOwnerFile).c_str(), 0600), 0);
    // A link to a record of a dead process: not followed.
    const fs::path link = FolderOwnedBy(base, "korvantd-link01", "");
    std::ofstream(base / "elsewhere.pid") << dead << '\n';
    fs::create_symlink(base / "elsewhere.pid", link / kTempFolderOwnerFile);
    // A huge record that begins with the number of a dead process (sparse: it costs no disk).
    const fs::path huge = FolderOwnedBy(base, "korvantd-huge01", dead);
    fs::resize_file(huge / kTempFolderOwnerFile, 3ull << 30);
    // A record a little longer than any this program writes.
    const fs::path padded = FolderOwnedBy(base, "korvantd-long01", dead + std::string(40, ' '));
    // A folder in place of the record.
    const fs::path folder = FolderOwnedBy(base, "korvantd-dir001", "");
    fs::create_directory(folder / kTempFolderOwnerFile);

    const std::optional<int> removed = StaleRemoveInAChild(base);
    ASSERT_TRUE(removed) << "the clean-up did not end by itself";
    EXPECT_EQ(*removed, 1);
    EXPECT_FALSE(fs::exists(plain));
    for (const fs::path& kept : {fifo, link, huge, padded, folder}) EXPECT_TRUE(fs::exists(kept / "~KVL0001.TMP")) << kept;
    EXPECT_TRUE(fs::exists(base / "elsewhere.pid"));
    fs::remove_all(base);
}

// Numbers that do not fit a process number are no owner: cut to a pid_t they would name a
// process group, every process (-1) or some other process than the one written.
TEST(TempFolderOwner, OwnerNumbersNoProcessCanHaveAreNoOwner) {
    const long dead = DeadProcess();
    const long pidMax = PidMax();
    struct Case {
        std::string record;
        bool removed;
    };
    const Case cases[] = {
        {std::to_string(dead), true},
        {"  " + std::to_string(dead) + " \r", true},
        {"0", false},
        {"-1", false},
        {"-" + std::to_string(dead), false},
        {"+" + std::to_string(dead), false},
        {"4294967295", false},
        {std::to_string((1L << 32) + dead), false},
        {"2147483648", false},
        {std::to_string(pidMax), false},
        {"99999999999999999999999", false},
        {std::to_string(dead) + " 7", false},
        {std::to_string(dead) + "abc", false},
        {"0x10", false},
    };
    const fs::path base = FreshFolder("odd_numbers");
    for (const Case& c : cases) {
        const fs::path folder = FolderOwnedBy(base, "korvantd-number", c.record);
        EXPECT_EQ(TempFoldersStaleRemove(base.string()), c.removed ? 1 : 0) << "record \"" << c.record << "\"";
        EXPECT_EQ(fs::exists(folder), !c.removed) << "record \"" << c.record << "\"";
        fs::remove_all(folder);
    }

    const long noProcess[] = {0, -1, 4294967295L, 1L << 32, (1L << 32) + getppid(), long(INT_MAX) + 1, pidMax,
                              LONG_MIN};
    for (long pid : noProcess) EXPECT_FALSE(ProcessRuns(pid)) << pid;
    EXPECT_TRUE(ProcessRuns(getpid()));
    EXPECT_TRUE(ProcessRuns(getppid()));
}

TEST(TempFolderBase, TheNamedFolderWhenItIsADirectoryElseTheStandardOneNeverTheRoot) {
    const fs::path base = FreshFolder("bases");
    const fs::path named = base / "named";
    const fs::path standard = base / "standard";
    fs::create_directories(named);
    fs::create_directories(standard);
    std::ofstream(base / "a file") << "x";
    fs::create_directory_symlink(named, base / "link");
    const std::string missing = (base / "missing").string();
    struct Case {
        std::string named;
        std::string standard;
        std::string chosen;
    };
    const Case cases[] = {
        {named.string(), standard.string(), named.string()},
        {(base / "link").string(), standard.string(), named.string()},
        {named.string() + "/", standard.string(), named.string()},
        {missing, standard.string(), standard.string()},
        {(base / "a file").string(), standard.string(), standard.string()},
        {"", standard.string(), standard.string()},
        {"/", standard.string(), standard.string()},
        {"//", standard.string(), standard.string()},
        {missing, missing, ""},
        {missing, "/", ""},
        {(base / "a file").string(), (base / "a file").string(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TempFolderBaseChoose(c.named, c.standard), c.chosen) << "\"" << c.named << "\", \"" << c.standard << "\"";

    // No private folder is made at the root, nor for no base at all.
    for (const std::string& none : {std::string(), std::string("/"), missing}) {
        const std::string made = TempFolderMake(none);
        EXPECT_EQ(made, "") << "\"" << none << "\"";
        if (!made.empty()) fs::remove_all(made);
    }
    fs::remove_all(base);
}

// TMPDIR naming a folder that does not exist: the private folder is made in the standard one,
// without a message.
TEST(TempFolderBase, ATemporaryDirectoryOfTheEnvironmentThatIsNoDirectoryGivesWayToTheStandardOne) {
    const char* was = std::getenv("TMPDIR");
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    const fs::path base = FreshFolder("tmpdir");
    std::ofstream(base / "a file") << "x";
    ProgramTempFolderRemove();
    for (const fs::path& named : {base / "missing", base / "a file"}) {
        setenv("TMPDIR", named.c_str(), 1);
        ProgramTempFolderReset();
        ClearMsgBoxHistory();
        const std::string folder = ProgramTempFolder();
        EXPECT_EQ(fs::path(folder).parent_path(), fs::canonical(kStandardTempFolder)) << named;
        EXPECT_TRUE(MsgBoxHistory().empty()) << named;
        ProgramTempFolderRemove();
    }
    if (kept) setenv("TMPDIR", kept->c_str(), 1);
    else unsetenv("TMPDIR");
    ProgramTempFolderReset();
    fs::remove_all(base);
}

}  // namespace
}  // namespace korvan_test
