// The private temporary folder replaced while the program runs (by a link to another folder, a
// folder of another device mounted over it, a file or a FIFO): the program reads, writes and
// deletes nothing through what now stands there, goes on in a new folder of its own, and at
// the end deletes only what it made in a folder that is still its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "app/startup.h"
#include "picture/picture_fixture.h"
#include "platform/textfile.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

// What another program keeps in the folder the replacement leads to.
const std::map<std::string, std::string> kOthersFiles = {{"notes.TMP", "someone's notes\n"},
                                                         {"~KVL0001.TMP", "someone's picture\n"}};

std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) files[e.path().filename().string()] = FileBytes(e.path());
    return files;
}

// A folder of another device, seen only by this thread: a private mount namespace with a small
// tmpfs on `other`, bound over the private folder. The namespace before is taken back at the end.
class OtherDeviceOver {
public:
    bool Mount(const fs::path& other, const fs::path& folder) {
        saved_ = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
        if (saved_ < 0 || unshare(CLONE_NEWNS) != 0) return false;
        entered_ = true;
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
        if (mount("tmpfs", other.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0) return false;
        mounts_.push_back(other);
        if (mount(other.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        mounts_.push_back(folder);
        return true;
    }
    ~OtherDeviceOver() {
        for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
        if (entered_ && setns(saved_, CLONE_NEWNS) != 0) ADD_FAILURE() << "the mount namespace was not given back";
        if (saved_ >= 0) close(saved_);
    }

private:
    int saved_ = -1;
    bool entered_ = false;
    std::vector<fs::path> mounts_;
};

struct Replacement {
    const char* what;
    // Puts something else at folder's path (the folder itself moved to aside where it goes);
    // false when the machine does not allow it.
    std::function<bool(const fs::path& folder, const fs::path& aside, const fs::path& other,
                       std::optional<OtherDeviceOver>& mounted)>
        put;
};

const Replacement kReplacements[] = {
    {"a link to another folder",
     [](const fs::path& folder, const fs::path& aside, const fs::path& other, auto&) {
         fs::rename(folder, aside);
         fs::create_directory_symlink(other, folder);
         return true;
     }},
    {"a folder of another device mounted over it",
     [](const fs::path& folder, const fs::path&, const fs::path& other, auto& mounted) {
         return mounted.emplace().Mount(other, folder);
     }},
    {"a regular file",
     [](const fs::path& folder, const fs::path& aside, const fs::path&, auto&) {
         fs::rename(folder, aside);
         std::ofstream(folder, std::ios::binary) << "a file";
         return true;
     }},
    {"a FIFO",
     [](const fs::path& folder, const fs::path& aside, const fs::path&, auto&) {
         fs::rename(folder, aside);
         return mkfifo(folder.c_str(), 0600) == 0;
     }},
};

using PrivateFolder = PictureRun;

// Each replacement, made between two pictures and made before the end: the files the other
// folder holds stay byte for byte and no file of the program reaches it, the folder moved aside
// keeps the picture it held, a picture path naming the folder given up is no file, the next
// picture is made and read back in a new folder, and the end removes that one.
TEST_F(PrivateFolder, AReplacedFolderIsNeverUsedThroughAndTheRunGoesOnInANewOne) {
    for (const bool beforeTheEnd : {false, true}) {
        for (const Replacement& r : kReplacements) {
            SCOPED_TRACE(std::string(r.what) + (beforeTheEnd ? ", before the end" : ", between two pictures"));
            TearDown();
            SetUp();
            const fs::path other = FreshOutputFolder("private_folder", "other");
            const fs::path aside = fs::path(OutputDir()) / "private_folder" / "aside";
            fs::remove_all(aside);
            OpenSheet(0, "A");
            SheetNo = 0;
            const std::string first = PictureNew(0);
            ASSERT_FALSE(first.empty());
            const fs::path folder = ProgramTempFolder();
            const std::string firstBytes = FileBytes(first);

            std::optional<OtherDeviceOver> mounted;
            if (!r.put(folder, aside, other, mounted)) {
                std::cout << "[ SKIPPED  ] " << r.what << ": not allowed on this machine\n";
                mounted.reset();
                fs::remove_all(folder);
                continue;
            }
            for (const auto& [name, bytes] : kOthersFiles) std::ofstream(other / name, std::ios::binary) << bytes;
            const fs::file_type placed = fs::symlink_status(folder).type();
            ClearMsgBoxHistory();

            std::string next;
            if (!beforeTheEnd) {
                // The path the window was handed for the first picture names the folder given
                // up: it is no file to read, nor a place to write.
                EXPECT_FALSE(PictureDataLoad(first));
                EXPECT_FALSE(PictureDataWrite(first, kPageSlot, false));
                ASSERT_EQ(MsgBoxHistory().size(), 2u);
                EXPECT_NE(MsgBoxHistory()[0].text.find("を読み込めません｡\rファイルが見つかりません"),
                          std::string::npos)
                    << MsgBoxHistory()[0].text;
                EXPECT_NE(MsgBoxHistory()[1].text.find("を書き込めません｡\rファイルを作成できません"),
                          std::string::npos)
                    << MsgBoxHistory()[1].text;
                ClearMsgBoxHistory();
                next = PictureNew(0);
                ASSERT_FALSE(next.empty());
                EXPECT_NE(fs::path(next).parent_path(), folder) << "a new folder";
                EXPECT_EQ(PictureHistoryModel().Shown(), 0) << "the new picture is read back";
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(next)));
            }
            // The end, as the program ends.
            PictureHistoryClose();
            TempFileDelete();
            const std::string last = ProgramTempFolder();
            ProgramTempFolderRemove();

            EXPECT_TRUE(MsgBoxHistory().empty()) << MsgBoxHistory()[0].text;
            EXPECT_EQ(FolderFiles(other), kOthersFiles) << "the other folder as it was";
            EXPECT_EQ(fs::symlink_status(folder).type(), placed) << "what stands there stays";
            EXPECT_FALSE(fs::exists(last)) << "the run's own folder goes at the end";
            if (!next.empty()) {
                EXPECT_FALSE(fs::exists(fs::path(next).parent_path()));
            }
            mounted.reset();
            if (fs::exists(aside)) {
                EXPECT_EQ(FileBytes(aside / "~KVL0001.TMP"), firstBytes) << "the folder moved aside keeps its picture";
                fs::remove(folder);
            }
            fs::remove_all(aside);
            fs::remove_all(folder);
        }
    }
}

}  // namespace
}  // namespace korvan_test
