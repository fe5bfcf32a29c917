// What the start's clean-up reads of a folder named like a private one: only an owner record
// that is a plain file of a record's size, and only a number a process can have. And where the
// private folder is made when the temporary directory of the environment is no directory, or
// takes no folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/msgbox.h"
#include "platform/temp_folder.h"
#include "support/locked_folder.h"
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

// The choice of the base, and where the private folder is then made: in the base chosen, or,
// when it takes no new folder, in the standard one. The bases that take none are real: /proc
// (no folder can be made there, root or not) and, where this machine allows its immutable flag,
// a folder locked against writing (root writes past a chmod 555 alone).
TEST(TempFolderBase, TheNamedFolderWhenItIsADirectoryElseTheStandardOneNeverTheRoot) {
    const fs::path base = FreshFolder("bases");
    const fs::path named = base / "named";
    const fs::path standard = base / "standard";
    const fs::path locked = base / "locked";
    fs::create_directories(named);
    fs::create_directories(standard);
    fs::create_directories(locked);
    std::ofstream(base / "a file") << "x";
    fs::create_directory_symlink(named, base / "link");
    const std::string missing = (base / "missing").string();
    const std::string proc = "/proc";
    struct Case {
        std::string named;
        std::string standard;
        std::string chosen;
        std::string madeIn;   // the folder the private one is made in; empty for none
    };
    const Case cases[] = {
        {named.string(), standard.string(), named.string(), named.string()},
        {(base / "link").string(), standard.string(), named.string(), named.string()},
        {named.string() + "/", standard.string(), named.string(), named.string()},
        {missing, standard.string(), standard.string(), standard.string()},
        {(base / "a file").string(), standard.string(), standard.string(), standard.string()},
        {"", standard.string(), standard.string(), standard.string()},
        {"/", standard.string(), standard.string(), standard.string()},
        {"//", standard.string(), standard.string(), standard.string()},
        {missing, missing, "", ""},
        {missing, "/", "", ""},
        {(base / "a file").string(), (base / "a file").string(), "", ""},
        // A directory that takes no folder gives way to the standard one, when that takes one.
        {proc, standard.string(), proc, standard.string()},
        {named.string(), proc, named.string(), named.string()},
        {proc, proc, proc, ""},
        {missing, proc, proc, ""},
        {proc, missing, proc, ""},
        {locked.string(), standard.string(), locked.string(), standard.string()},
        {locked.string(), proc, locked.string(), ""},
        {proc, locked.string(), proc, ""},
    };
    {
        const LockedFolder lock(locked);
        if (!lock.Blocked()) std::cout << "[ SKIPPED  ] the locked folder: this machine lets root write into it\n";
        for (const Case& c : cases) {
            SCOPED_TRACE("\"" + c.named + "\", \"" + c.standard + "\"");
            EXPECT_EQ(TempFolderBaseChoose(c.named, c.standard), c.chosen);
            const bool usesLock = c.named == locked.string() || c.standard == locked.string();
            if (usesLock && !lock.Blocked()) continue;
            const std::string made = TempFolderMakeChoosing(c.named, c.standard);
            EXPECT_EQ(made.empty() ? std::string() : fs::path(made).parent_path().string(), c.madeIn);
            if (!made.empty()) {
                EXPECT_TRUE(fs::exists(fs::path(made) / kTempFolderOwnerFile));
                fs::remove_all(made);
            }
        }
    }

    // No private folder is made at the root, nor for no base at all.
    for (const std::string& none : {std::string(), std::string("/"), missing}) {
        const std::string made = TempFolderMake(none);
        EXPECT_EQ(made, "") << "\"" << none << "\"";
        if (!made.empty()) fs::remove_all(made);
    }
    fs::remove_all(base);
}

// TMPDIR naming a folder that does not exist, or one that takes no new folder (/proc, and a
// locked folder where the machine allows the lock): the private folder is made in the standard
// one, without a message, and the start's clean-up looks there. Only when no folder can be made
// in the standard one either (the test's folder maker, standing for a full disk) is the user
// told, once.
TEST(TempFolderBase, ATemporaryDirectoryOfTheEnvironmentThatTakesNoFolderGivesWayToTheStandardOne) {
    const char* was = std::getenv("TMPDIR");
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    const fs::path base = FreshFolder("tmpdir");
    std::ofstream(base / "a file") << "x";
    fs::create_directories(base / "locked");
    ProgramTempFolderRemove();
    {
        const LockedFolder lock(base / "locked");
        std::vector<fs::path> named = {base / "missing", base / "a file", "/proc"};
        if (lock.Blocked()) named.push_back(base / "locked");
        else std::cout << "[ SKIPPED  ] the locked folder: this machine lets root write into it\n";
        for (const fs::path& tmpdir : named) {
            SCOPED_TRACE(tmpdir.string());
            setenv("TMPDIR", tmpdir.c_str(), 1);
            ProgramTempFolderReset();
            ClearMsgBoxHistory();
            const std::string folder = ProgramTempFolder();
            EXPECT_EQ(fs::path(folder).parent_path(), fs::canonical(kStandardTempFolder));
            EXPECT_EQ(TempFolderBase(), fs::canonical(kStandardTempFolder).string());
            EXPECT_TRUE(MsgBoxHistory().empty());
            ProgramTempFolderRemove();
        }
    }

    setenv("TMPDIR", "/proc", 1);
    std::vector<std::string> asked;
    SetTempFolderMaker([&asked](const std::string& in) {
        asked.push_back(in);
        return std::string();
    });
    ProgramTempFolderReset();
    ClearMsgBoxHistory();
    EXPECT_EQ(ProgramTempFolder(), "");
    EXPECT_EQ(ProgramTempFolder(), "");
    EXPECT_EQ(asked, (std::vector<std::string>{"/proc", fs::canonical(kStandardTempFolder).string(), "/proc",
                                               fs::canonical(kStandardTempFolder).string()}));
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_EQ(MsgBoxHistory()[0].text, "一時ﾌｧｲﾙを作成できません｡\r一時ﾌｧｲﾙを使う機能は使えません｡");
    SetTempFolderMaker(nullptr);

    if (kept) setenv("TMPDIR", kept->c_str(), 1);
    else unsetenv("TMPDIR");
    ProgramTempFolderReset();
    fs::remove_all(base);
}

}  // namespace
}  // namespace korvan_test
