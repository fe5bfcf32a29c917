// The file writer on a disk that is full for real: a save that cannot write every byte says so
// with the system's reason and leaves the old file as it was, whether the bytes would have
// waited in the save file's buffer (16 KiB) or gone past it. A file-size limit needs nothing of
// the machine; a small tmpfs in a private mount namespace is tried where the machine allows it.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/picture.h"
#include "platform/picture_export.h"
#include "platform/textfile.h"
#include "support/full_disk.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

constexpr const char* kOldBytes = "old contents\r\n";

// A writer under test: writes its content of `size` bytes (about, for a picture) at path.
struct Writer {
    std::string name;
    size_t size;
    std::function<TextFileResult(const std::string& path)> write;
};

// The content a writer of bytes writes: lines of text, `size` bytes in all.
std::string Content(size_t size) {
    std::string bytes;
    while (bytes.size() < size) bytes += "Parts " + std::to_string(bytes.size()) + " = 1,2,3,4\r\n";
    bytes.resize(size);
    return bytes;
}

std::vector<Writer> Writers() {
    std::vector<Writer> writers;
    // Below the buffer, just at it, one past it, and far past it.
    for (size_t size : {1000u, 16383u, 16384u, 16385u, 40000u}) {
        writers.push_back({"bytes " + std::to_string(size), size,
                           [size](const std::string& path) { return WriteFileBytes(path, Content(size)); }});
    }
    writers.push_back({"text lines", 20000, [](const std::string& path) {
                           return WriteTextLines(path, std::vector<std::string>(2000, "ﾊﾟｰﾂ 1234"));
                       }});
    // A bitmap of 40 x 40 pixels (about 4.8 KiB) and one of 120 x 120 (about 43 KiB).
    for (int side : {40, 120}) {
        writers.push_back({"bitmap " + std::to_string(side), size_t(side) * side * 3, [side](const std::string& path) {
                               PictureBox picture(side, side);
                               picture.SetBackColor(0x0080FF);
                               picture.Line(0, 0, float(side - 1), float(side - 1), 0xFF0000);
                               return PictureBitmapSave(picture, path);
                           }});
    }
    return writers;
}

// Run in the child: the writer on a folder that holds "old.dat" (and whatever else the set-up
// put there, named in `besides`). Says whether the writer reported a save, what the file now
// holds, how many other names the folder holds (a left-over temporary file), and the reason.
std::string TryWrite(const fs::path& folder, const Writer& writer, const std::vector<std::string>& besides = {}) {
    const fs::path old = folder / "old.dat";
    const TextFileResult r = writer.write(old.string());
    const std::string now = FileBytes(old);
    int others = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name != "old.dat" && std::find(besides.begin(), besides.end(), name) == besides.end()) ++others;
    }
    return std::string("saved=") + (r.ok ? "1" : "0") + " file=" + (now == kOldBytes ? "old" : "new") +
           " others=" + std::to_string(others) + "\n" + r.error;
}

struct Told {
    std::string facts;
    std::string error;
};
Told Split(const std::string& text) {
    const size_t end = text.find('\n');
    return {text.substr(0, end), end == std::string::npos ? std::string() : text.substr(end + 1)};
}

std::string SystemReason(int error) { return qt_error_string(error).toStdString(); }

}  // namespace

// The limit falls inside the content (a short write), or before its first byte.
TEST(FullDisk, AWriteCutShortByTheFileSizeLimitKeepsTheOldFileAndSaysWhy) {
    for (const Writer& writer : Writers()) {
        for (rlim_t limit : {rlim_t(512), rlim_t(0)}) {
            SCOPED_TRACE(writer.name + ", limit " + std::to_string(limit));
            const fs::path folder = FreshOutputFolder("full_disk", "limit");
            std::ofstream(folder / "old.dat", std::ios::binary) << kOldBytes;
            const ChildText text = RunWithFileSizeLimit(limit, [&] { return TryWrite(folder, writer); });
            ASSERT_TRUE(text) << "the child did not end normally";
            const Told told = Split(*text);
            EXPECT_EQ(told.facts, "saved=0 file=old others=0");
            EXPECT_NE(told.error.find(SystemReason(EFBIG)), std::string::npos) << told.error;
            EXPECT_TRUE(FileBytes(folder / "old.dat") == kOldBytes);
        }
    }
}

// The same child with room enough: every writer saves, so the failures above are the disk's.
TEST(FullDisk, TheSameWritesWithRoomEnoughSave) {
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        const fs::path folder = FreshOutputFolder("full_disk", "room");
        std::ofstream(folder / "old.dat", std::ios::binary) << kOldBytes;
        const ChildText text = RunWithFileSizeLimit(1 << 20, [&] { return TryWrite(folder, writer); });
        ASSERT_TRUE(text);
        EXPECT_EQ(Split(*text).facts, "saved=1 file=new others=0");
        EXPECT_GE(fs::file_size(folder / "old.dat"), writer.size);
    }
}

// A tmpfs of 64 KiB filled by another file, with no page left or with one page (4 KiB) left, so
// that the write fails at once or after its first page.
TEST(FullDisk, AWriteOnAFullTmpfsKeepsTheOldFileAndSaysWhy) {
    constexpr size_t kTmpfsBytes = 64 * 1024;
    const fs::path folder = FreshOutputFolder("full_disk", "tmpfs");
    for (const Writer& writer : Writers()) {
        if (writer.size <= 4096) continue;   // would fit into the page left
        for (size_t pagesLeft : {0u, 1u}) {
            SCOPED_TRACE(writer.name + ", pages left " + std::to_string(pagesLeft));
            bool unavailable = false;
            const ChildText text = RunOnSmallTmpfs(
                folder.string(), kTmpfsBytes,
                [&] {
                    std::ofstream(folder / "old.dat", std::ios::binary) << kOldBytes;
                    // Fill the disk, then give back the pages to leave.
                    {
                        std::ofstream filler(folder / "filler", std::ios::binary);
                        const std::string page(4096, 'f');
                        while (filler.write(page.data(), std::streamsize(page.size())) && filler.flush()) {
                        }
                    }
                    const uintmax_t full = fs::file_size(folder / "filler");
                    fs::resize_file(folder / "filler", full / 4096 * 4096 - pagesLeft * 4096);
                    return TryWrite(folder, writer, {"filler"});
                },
                &unavailable);
            if (unavailable) GTEST_SKIP() << "this machine gives no private mount namespace or tmpfs";
            ASSERT_TRUE(text) << "the child did not end normally";
            const Told told = Split(*text);
            EXPECT_EQ(told.facts, "saved=0 file=old others=0");
            EXPECT_NE(told.error.find(SystemReason(ENOSPC)), std::string::npos) << told.error;
        }
    }
    // The tmpfs went with the child: the folder below it is as empty as before.
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace korvan_test
