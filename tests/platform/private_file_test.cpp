// A file of the program's private folder is written only as a regular file of that folder:
// whatever else stands at its name is never written through.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/textfile.h"
#include "support/files.h"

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

        const TextFileResult r = WriteTextLines(file.string(), {"new"}, WriteTarget::PrivateFile);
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
        const TextFileResult r = WriteTextLines(file.string(), {"new"}, WriteTarget::PrivateFile);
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
    ASSERT_TRUE(WriteTextLines(file.string(), {"new"}, WriteTarget::PrivateFile).ok);
    EXPECT_EQ(FileBytes(file), kNew);

    const fs::path course = folder / "course.KVL";
    std::ofstream(course, std::ios::binary) << "old";
    const fs::path shortcut = folder / "shortcut.KVL";
    fs::create_symlink(course, shortcut);
    ASSERT_TRUE(WriteTextLines(shortcut.string(), {"new"}).ok);
    EXPECT_EQ(FileBytes(course), kNew);
    EXPECT_TRUE(fs::is_symlink(shortcut));
}

}  // namespace korvan_test
