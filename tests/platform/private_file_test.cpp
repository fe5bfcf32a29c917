// A file of the program's private folder is read and written only as a regular file of that
// folder: whatever else stands at its name is never read nor written through.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "platform/textfile.h"
#include "support/files.h"
#include "support/hang_guard.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

constexpr const char* kNew = "new\r\n";

}  // namespace

// A link in the file's place goes, and the file is written in the folder as a regular file;
// what the link led to stays as it was, and no file is made where a dangling link pointed.
TEST(PrivateFile, ALinkInTheFilesPlaceIsReplacedNeverFollowed) {
    const fs::path outside = FreshOutputFolder("private_file", "outside");
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& folder)> target;   // what the link points to
    };
    const Case cases[] = {
        {"a file of the same folder", [](const fs::path& folder) { return folder / "other.TMP"; }},
        {"a file outside the folder", [&](const fs::path&) { return outside / "victim"; }},
        {"nothing, outside the folder", [&](const fs::path&) { return outside / "made-through-the-link"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = FreshOutputFolder("private_file", "link");
        const fs::path target = c.target(folder);
        const bool targetExists = target.filename() != "made-through-the-link";
        if (targetExists) std::ofstream(target, std::ios::binary) << "the target's own bytes";
        const fs::path file = folder / "~KVL0001.TMP";
        fs::create_symlink(target, file);

        const TextFileResult r = WriteTextLines(file.string(), {"new"}, FileTarget::PrivateFile);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(FileBytes(file), kNew);
        if (targetExists) EXPECT_EQ(FileBytes(target), "the target's own bytes");
        else EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    }
}

// Anything else that is no regular file is refused with a reason and left where it is.
TEST(PrivateFile, AFolderOrAFifoInTheFilesPlaceIsRefusedAndLeftAlone) {
    const fs::path folder = FreshOutputFolder("private_file", "kinds");
    const fs::path fifo = folder / "~KVL0000.TMP";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path sub = folder / "~KVL_000.TMP";
    fs::create_directory(sub);
    for (const fs::path& file : {fifo, sub}) {
        SCOPED_TRACE(file.filename().string());
        const fs::file_type before = fs::symlink_status(file).type();
        const TextFileResult r = WriteTextLines(file.string(), {"new"}, FileTarget::PrivateFile);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(file.filename().string()), std::string::npos) << r.error;
        EXPECT_EQ(fs::symlink_status(file).type(), before);
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 2) << "no temporary file left behind";
}

// A regular file is simply replaced; a name the user chose still leads through a link to the
// file it names, as before.
TEST(PrivateFile, ARegularFileIsReplacedAndAUsersLinkStillLeadsToItsFile) {
    const fs::path folder = FreshOutputFolder("private_file", "regular");
    const fs::path file = folder / "~KVL0001.TMP";
    std::ofstream(file, std::ios::binary) << "old";
    ASSERT_TRUE(WriteTextLines(file.string(), {"new"}, FileTarget::PrivateFile).ok);
    EXPECT_EQ(FileBytes(file), kNew);

    const fs::path course = folder / "course.KVL";
    std::ofstream(course, std::ios::binary) << "old";
    const fs::path shortcut = folder / "shortcut.KVL";
    fs::create_symlink(course, shortcut);
    ASSERT_TRUE(WriteTextLines(shortcut.string(), {"new"}).ok);
    EXPECT_EQ(FileBytes(course), kNew);
    EXPECT_TRUE(fs::is_symlink(shortcut));
}

// A read finds no regular file at the name: a link (to a file or to nothing), a FIFO, a folder
// or a device. None is followed or opened for its content; each is "not a file", never "not
// found", and a FIFO with no writer does not hold the read up. A regular file is read whole,
// a missing one is not found, and a name the user chose still leads through a link.
TEST(PrivateFile, AReadTakesOnlyARegularFileOfTheFolder) {
    const fs::path outside = FreshOutputFolder("private_file", "read-outside");
    std::ofstream(outside / "victim", std::ios::binary) << "the target's own bytes";
    const fs::path folder = FreshOutputFolder("private_file", "read");
    const fs::path file = folder / "~KVL0001.TMP";
    struct Case {
        const char* name;
        std::function<bool()> place;   // puts it at the file's name; false where the machine refuses
    };
    const Case cases[] = {
        {"a link to a file outside", [&] { return symlink((outside / "victim").c_str(), file.c_str()) == 0; }},
        {"a link to a file beside", [&] {
             std::ofstream(folder / "other.TMP", std::ios::binary) << "the target's own bytes";
             return symlink("other.TMP", file.c_str()) == 0;
         }},
        {"a dangling link", [&] { return symlink((outside / "nothing").c_str(), file.c_str()) == 0; }},
        {"a FIFO", [&] { return mkfifo(file.c_str(), 0600) == 0; }},
        {"a folder", [&] { return mkdir(file.c_str(), 0700) == 0; }},
        {"a device", [&] { return mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},   // as /dev/null
    };
    const std::string notAFile = "~KVL0001.TMP はファイルではありません";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (!c.place()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": not allowed on this machine\n";
            continue;
        }
        const fs::file_type before = fs::symlink_status(file).type();
        std::string error;
        bool tooLarge = true;
        {
            HangGuard guard;   // a read that waits on the FIFO for a writer ends the test program
            EXPECT_FALSE(ReadFileBytes(file.string(), &error, kReadFileMaxBytes, &tooLarge, FileTarget::PrivateFile));
        }
        EXPECT_FALSE(tooLarge);
        EXPECT_NE(error.find(notAFile), std::string::npos) << error;
        EXPECT_EQ(error.find("見つかりません"), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(file).type(), before) << "left as it was";
    }
    EXPECT_EQ(FileBytes(outside / "victim"), "the target's own bytes");

    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string error;
    EXPECT_FALSE(ReadFileBytes(file.string(), &error, kReadFileMaxBytes, nullptr, FileTarget::PrivateFile));
    EXPECT_EQ(error, "ファイルが見つかりません。");
    std::ofstream(file, std::ios::binary) << "own bytes";
    EXPECT_EQ(ReadFileBytes(file.string(), &error, kReadFileMaxBytes, nullptr, FileTarget::PrivateFile), "own bytes");
    bool tooLarge = false;
    EXPECT_FALSE(ReadFileBytes(file.string(), &error, 8, &tooLarge, FileTarget::PrivateFile));
    EXPECT_TRUE(tooLarge);
    const fs::path shortcut = folder / "shortcut.KVL";
    fs::create_symlink(outside / "victim", shortcut);
    EXPECT_EQ(ReadFileBytes(shortcut.string()), "the target's own bytes");
}

}  // namespace korvan_test
