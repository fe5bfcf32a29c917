// What the start's clean-up reads of a folder named like a private one: only an owner record
// that is a plain file of a record's size, and only a number a process can have; whose folder
// it clears, seen from this PID namespace and from another. And where the private folder is
// made when the temporary directory of the environment is no directory, takes no folder, or
// has a name that is not UTF-8.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/msgbox.h"
#include "platform/temp_folder.h"
#include "platform/textfile.h"
#include "support/locked_folder.h"
#include "temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

// The clean-up of base run in a child that is stopped after a few seconds, or in the first
// process of a new PID namespace (a sandbox or a container sharing the temporary folder): the
// number of folders removed, or nothing when it did not end by itself (it hung).
constexpr int kChildFailed = 255;

std::optional<int> StaleRemoveInAChild(const fs::path& base, bool anotherPidNamespace = false) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        if (!anotherPidNamespace) _exit(TempFoldersStaleRemove(base.string()));
        if (unshare(CLONE_NEWPID) != 0) _exit(kChildFailed);
        const pid_t first = fork();
        if (first == 0) {
            alarm(5);
            _exit(getpid() == 1 ? TempFoldersStaleRemove(base.string()) : kChildFailed);
        }
        int status = 0;
        if (first < 0 || waitpid(first, &status, 0) != first || !WIFEXITED(status)) _exit(kChildFailed);
        _exit(WEXITSTATUS(status));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kChildFailed)
        return std::nullopt;
    return WEXITSTATUS(status);
}

// Why no new PID namespace can be made here; empty when one can.
std::string PidNamespaceRefusal() {
    const pid_t child = fork();
    if (child == 0) _exit(unshare(CLONE_NEWPID) == 0 ? 0 : errno);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return "the probe for a PID namespace died";
    if (WEXITSTATUS(status) == 0) return {};
    return std::string("unshare(CLONE_NEWPID) is refused here (it needs root): ") + std::strerror(WEXITSTATUS(status));
}

// Another run of the program: a process that made its private folder in base (with a picture
// data file in it) and goes on running, optionally as process 1 of a PID namespace of its own,
// until the test kills it with SIGKILL, so that nothing of it clears up.
class OtherRun {
public:
    OtherRun(const fs::path& base, bool ownPidNamespace) {
        int report[2];
        if (pipe(report) != 0) return;
        parent_ = fork();
        if (parent_ == 0) {
            close(report[0]);
            if (ownPidNamespace && unshare(CLONE_NEWPID) != 0) _exit(kChildFailed);
            int made[2];
            if (pipe(made) != 0) _exit(1);
            const pid_t run = fork();
            if (run == 0) {
                close(made[0]);
                close(report[1]);
                const std::string folder = TempFolderMake(base.string());
                if (!folder.empty()) std::ofstream(folder + "/~KVL0001.TMP") << "x";
                const std::string line = folder + "\n";
                if (write(made[1], line.data(), line.size()) < 0) _exit(1);
                close(made[1]);
                for (;;) pause();
            }
            close(made[1]);
            // The run's number as this side of its namespace sees it, for the test to kill it.
            const std::string line = std::to_string(run) + " " + ReadAll(made[0]);
            if (write(report[1], line.data(), line.size()) < 0) _exit(1);
            close(report[1]);
            waitpid(run, nullptr, 0);
            _exit(0);
        }
        close(report[1]);
        const std::string line = ReadAll(report[0]);
        close(report[0]);
        const size_t blank = line.find(' ');
        if (blank == std::string::npos || line.back() != '\n') return;
        run_ = static_cast<pid_t>(std::stol(line.substr(0, blank)));
        folder = line.substr(blank + 1, line.size() - blank - 2);
    }
    ~OtherRun() { Kill(); }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    // Kills the run and waits until it is gone.
    void Kill() {
        if (run_ > 0) kill(run_, SIGKILL);
        if (parent_ > 0) waitpid(parent_, nullptr, 0);
        run_ = parent_ = -1;
    }

    fs::path folder;   // empty when the run could not be started

private:
    static std::string ReadAll(int fd) {
        std::string text;
        char buffer[512];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return text;
            text.append(buffer, static_cast<size_t>(got));
        }
    }
    pid_t parent_ = -1;
    pid_t run_ = -1;
};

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

// Whose folder a start clears, judged from this process and from a new PID namespace (as in a
// sandbox or a container that shares the temporary folder): a run holding its record's lock
// keeps its folder wherever it lives, one that was killed loses it wherever it lived. An older
// record of the number alone is judged by the number, which names a process of the clearer's
// namespace only; numbers that do not fit a process number are no owner (cut to a pid_t they
// would name a process group, every process (-1) or some other process than the one written).
// Only folders named exactly as mkdtemp names ours are looked at.
TEST(TempFolderOwner, AStartClearsTheFoldersOfEndedRunsAloneWhereverTheyRan) {
    const long dead = DeadProcess();
    const long live = getppid();
    const long pidMax = PidMax();
    enum class Owner { Record, ThisProcess, LiveRun, KilledRun };
    struct Case {
        std::string record;
        bool removed;
        Owner owner = Owner::Record;
        bool runsInItsOwnNamespace = false;
        std::string name = "korvantd-number";
        std::optional<bool> removedFromAnotherNamespace = std::nullopt;   // when not as removed
        bool onlyHere = false;
    };
    const std::string deadText = std::to_string(dead);
    const Case cases[] = {
        {deadText, true},
        {"  " + deadText + " \r", true},
        {"0", false},
        {"-1", false},
        {"-" + deadText, false},
        {"+" + deadText, false},
        {"4294967295", false},
        {std::to_string((1L << 32) + dead), false},
        {"2147483648", false},
        // The highest number of this namespace can be a process's in another one, where the
        // kernel gives each namespace a pid_max of its own; no namespace reaches 2^22.
        {std::to_string(pidMax), false, Owner::Record, false, "korvantd-number", std::nullopt, true},
        {std::to_string(1L << 22), false},
        {"99999999999999999999999", false},
        {deadText + " 7", false},
        {deadText + "abc", false},
        {"0x10", false},
        // An older record of a running process: kept where its number names it, not beyond.
        {std::to_string(live), false, Owner::Record, false, "korvantd-number", true},
        // A record with the lock's mark is judged by the lock alone: nobody holds it here.
        {deadText + " locked", true},
        {std::to_string(live) + " locked", true},
        {deadText + " locked 7", false},
        {deadText + " lock", false},
        {"locked", false},
        {"0 locked", false},
        // Runs of the program, as they are made, running or killed, here or in a namespace of
        // their own (process 1 there, whose number here is init's).
        {"", false, Owner::ThisProcess},
        {"", false, Owner::LiveRun},
        {"", true, Owner::KilledRun},
        {"", false, Owner::LiveRun, true},
        {"", true, Owner::KilledRun, true},
        // A name that mkdtemp does not make is none of ours, whatever it holds.
        {deadText, true, Owner::Record, false, "korvantd-Ab3xZ9"},
        {deadText, false, Owner::Record, false, "korvantd-my-notes"},
        {deadText, false, Owner::Record, false, "korvantd-abc"},
        {deadText, false, Owner::Record, false, "korvantd-abcdefg"},
        {deadText, false, Owner::Record, false, "korvantd-ab_def"},
        {deadText, false, Owner::Record, false, "korvantd-ab.def"},
        {deadText, false, Owner::Record, false, "Korvantd-abcdef"},
    };
    const std::string refused = PidNamespaceRefusal();
    const char* const owners[] = {"its record", "this process", "a live run", "a killed run"};
    for (const Case& c : cases) {
        for (const bool fromAnotherNamespace : {false, true}) {
            if (fromAnotherNamespace && c.onlyHere) continue;
            if (!refused.empty() && (fromAnotherNamespace || c.runsInItsOwnNamespace)) continue;
            SCOPED_TRACE(std::string(fromAnotherNamespace ? "cleared from another PID namespace: " : "cleared here: ") +
                         c.name + " owned by " + owners[static_cast<int>(c.owner)] +
                         (c.runsInItsOwnNamespace ? " in a PID namespace of its own" : "") + ", record \"" +
                         c.record + "\"");
            const fs::path base = FreshFolder("owners");
            std::optional<OtherRun> run;
            fs::path folder;
            if (c.owner == Owner::Record) {
                folder = FolderOwnedBy(base, c.name, c.record);
            } else if (c.owner == Owner::ThisProcess) {
                folder = TempFolderMake(base.string());
                std::ofstream(folder / "~KVL0001.TMP") << "x";
            } else {
                run.emplace(base, c.runsInItsOwnNamespace);
                folder = run->folder;
                if (c.owner == Owner::KilledRun) run->Kill();
            }
            ASSERT_FALSE(folder.empty());
            const bool removed = fromAnotherNamespace ? c.removedFromAnotherNamespace.value_or(c.removed) : c.removed;
            const std::optional<int> count = fromAnotherNamespace
                                                 ? StaleRemoveInAChild(base, true)
                                                 : std::optional<int>(TempFoldersStaleRemove(base.string()));
            ASSERT_TRUE(count) << "the clean-up did not end by itself";
            EXPECT_EQ(*count, removed ? 1 : 0);
            EXPECT_EQ(fs::exists(folder), !removed);
            if (!removed) {
                EXPECT_TRUE(fs::exists(folder / "~KVL0001.TMP"));
                EXPECT_TRUE(fs::exists(folder / kTempFolderOwnerFile));
            }
            run.reset();
            fs::remove_all(base);
        }
    }

    const long noProcess[] = {0, -1, 4294967295L, 1L << 32, (1L << 32) + getppid(), long(INT_MAX) + 1, pidMax,
                              LONG_MIN};
    for (long pid : noProcess) EXPECT_FALSE(ProcessRuns(pid)) << pid;
    EXPECT_TRUE(ProcessRuns(getpid()));
    EXPECT_TRUE(ProcessRuns(getppid()));
    if (!refused.empty()) GTEST_SKIP() << "the rows of other PID namespaces: " << refused;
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
    // Names the file reads and writes can take (UTF-8) and one they cannot.
    const fs::path accented = base / "dossier \xc3\xa9t\xc3\xa9";
    const fs::path notUtf8 = base / "t\xff\xfe";
    fs::create_directories(accented);
    fs::create_directories(notUtf8);
    fs::create_directory_symlink(notUtf8, base / "link to it");
    fs::create_directory_symlink(named, base / "link \xff");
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
        // The real path counts: it is where the files go.
        {accented.string(), standard.string(), accented.string(), accented.string()},
        {notUtf8.string(), standard.string(), standard.string(), standard.string()},
        {(base / "link to it").string(), standard.string(), standard.string(), standard.string()},
        {(base / "link \xff").string(), standard.string(), named.string(), named.string()},
        {notUtf8.string(), notUtf8.string(), "", ""},
        {missing, notUtf8.string(), "", ""},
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

// TMPDIR naming a folder that does not exist, one that takes no new folder (/proc, and a
// locked folder where the machine allows the lock), or one whose name is not UTF-8: the private
// folder is made in the standard one, without a message, the program's files can be written
// into it, and the start's clean-up looks there. Only when no folder can be made
// in the standard one either (the test's folder maker, standing for a full disk) is the user
// told, once.
TEST(TempFolderBase, ATemporaryDirectoryOfTheEnvironmentThatTakesNoFolderGivesWayToTheStandardOne) {
    const char* was = std::getenv("TMPDIR");
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    const fs::path base = FreshFolder("tmpdir");
    std::ofstream(base / "a file") << "x";
    fs::create_directories(base / "locked");
    fs::create_directories(base / "t\xff\xfe");
    ProgramTempFolderRemove();
    {
        const LockedFolder lock(base / "locked");
        std::vector<fs::path> named = {base / "missing", base / "a file", "/proc", base / "t\xff\xfe"};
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
            EXPECT_TRUE(WriteTextLines(folder + "/~KVL0001.TMP", {"x"}, FileTarget::PrivateFile).ok);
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
