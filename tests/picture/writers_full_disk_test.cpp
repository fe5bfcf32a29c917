// Every file the program writes, on a disk that is full for real (a child process whose files
// cannot grow past a limit): the course document, the settings, the colour file, a picture data
// file, the history lists and the page bitmap. Each with content below the save file's buffer
// of 16 KiB and above it (the colour file has one size, far below). The writer says it could
// not save, the user gets the system's reason, and the old file stays byte for byte.
#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "catalogue/colors.h"
#include "document/course_file.h"
#include "document/settings.h"
#include "picture/page_render.h"
#include "picture_fixture.h"
#include "platform/picture.h"
#include "platform/program_folders.h"
#include "platform/textfile.h"
#include "support/files.h"
#include "support/full_disk.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

constexpr size_t kSaveFileBuffer = 16 * 1024;
constexpr const char* kOldBytes = "old contents of the file\r\n";

// What a writer reports in the child: whether it saved, what the user was told (the message
// or the reason handed back), and facts of its own ("changed=1").
struct Outcome {
    bool saved = false;
    std::string told;
    std::string facts;
};

struct WriterCase {
    std::string name;
    bool large;   // content above the buffer
    // In the parent: sets the program up for the write, gives the files it writes.
    std::function<std::vector<fs::path>()> prepare;
    // In the child: the write.
    std::function<Outcome()> write;
};

std::string LastMessage() { return MsgBoxHistory().empty() ? std::string() : MsgBoxHistory().back().text; }

class WritersOnAFullDisk : public PictureRun {
protected:
    void SetUp() override {
        PictureRun::SetUp();
        folder = FreshOutputFolder("writers_full_disk", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        savedSettings = SettingsFile;
        savedRecent = RecentFileName;
        qputenv("XDG_CONFIG_HOME", folder.string().c_str());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", savedConfig);
        SettingsFile = savedSettings;
        RecentFileName = savedRecent;
        ColorDefaultSet();
        PictureRun::TearDown();
    }

    // A sheet in slot 0 whose course has so many parts that its document (or picture data
    // file) lies below or above the buffer.
    Sheet& CourseSheet(bool large) {
        Sheet& s = OpenSheet(0, "満杯");
        s.CircuitType = 6;
        const int parts = large ? 700 : 100;
        for (int i = 0; i < parts; ++i) s.CourseParts[static_cast<size_t>(i)] = "1110000000.0000000.00";
        s.SheetChanged = true;
        return s;
    }

    std::vector<WriterCase> Cases() {
        std::vector<WriterCase> cases;
        for (bool large : {false, true}) {
            cases.push_back({"course document", large,
                             [this, large] {
                                 CourseSheet(large);
                                 return std::vector<fs::path>{folder / "course.KVL"};
                             },
                             [this] {
                                 const bool saved = CourseWriteSheet(0, (folder / "course.KVL").string());
                                 return Outcome{saved, LastMessage(),
                                                std::string("changed=") + (Sheets[0].SheetChanged ? "1" : "0")};
                             }});
            cases.push_back({"settings", large,
                             [this, large] {
                                 SettingsFile = (folder / kSettingsFileName).string();
                                 // Long recent-file names carry the file past the buffer.
                                 for (std::string& name : RecentFileName)
                                     name = large ? "/" + std::string(5000, 'r') + ".KVL" : "/r.KVL";
                                 return std::vector<fs::path>{SettingsFile};
                             },
                             [] { return Outcome{SettingsSave(), LastMessage(), {}}; }});
            if (!large)
                cases.push_back({"colour file", large,
                                 [] {
                                     MakeParentFolder(JoinPath(SettingsDefaultFolder(), "KORVANTD.COL"));
                                     return std::vector<fs::path>{JoinPath(SettingsDefaultFolder(), "KORVANTD.COL")};
                                 },
                                 [] {
                                     std::string path;
                                     const TextFileResult r = ColorFileSave(path);
                                     return Outcome{r.ok, r.error, {}};
                                 }});
            cases.push_back({"picture data file", large,
                             [this, large] {
                                 CourseSheet(large);
                                 return std::vector<fs::path>{FilePath("~KVL0001.TMP")};
                             },
                             [this] { return Outcome{PictureDataWrite(FilePath("~KVL0001.TMP"), 0, false), LastMessage(), {}}; }});
            cases.push_back({"history lists", large,
                             [this, large] {
                                 PictureHistory& history = PictureHistoryModel();
                                 for (int i = 0; i < (large ? 600 : 20); ++i)
                                     history.AddNewest("ｺｰｽ " + std::to_string(i) + " 2026/12/26 15時00分00秒",
                                                       PictureLinkEntry(i + 1, 0, true), i);
                                 return std::vector<fs::path>{FilePath(kPictureTitleListName), FilePath(kPictureLinkListName)};
                             },
                             [] {
                                 PictureHistoryClose();
                                 std::string told;
                                 for (const MsgBoxCall& call : MsgBoxHistory()) told += call.text + "\n";
                                 return Outcome{MsgBoxHistory().empty(), told,
                                                "messages=" + std::to_string(MsgBoxHistory().size())};
                             }});
            cases.push_back({"page bitmap", large, [this] { return std::vector<fs::path>{folder / "page.bmp"}; },
                             [this, large] {
                                 // 40 x 40 pixels make about 4.8 KiB, 120 x 120 about 43 KiB.
                                 // Pictures this small are painted without Qt's worker
                                 // threads, which the forked child does not have.
                                 PictureBox page(large ? 120 : 40, large ? 120 : 40);
                                 const bool saved = PagePictureDraw(page, 1, 1, (folder / "page.bmp").string(), kPageSlot);
                                 return Outcome{saved, PageOutputError(), {}};
                             }});
        }
        return cases;
    }

    fs::path folder;
    QByteArray savedConfig;
    std::string savedSettings;
    std::array<std::string, 4> savedRecent;
};

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The facts the parent expects of the child for a writer that found the disk full.
std::string ExpectedFacts(const WriterCase& c) {
    if (c.name == "course document") return "changed=1";
    if (c.name == "history lists") return "messages=2";
    return {};
}

TEST_F(WritersOnAFullDisk, EveryWriterKeepsTheOldFileAndSaysWhy) {
    const std::string reason = qt_error_string(EFBIG).toStdString();
    for (const WriterCase& c : Cases()) {
        for (rlim_t limit : {rlim_t(200), rlim_t(0)}) {
            SCOPED_TRACE(c.name + (c.large ? ", above the buffer" : ", below the buffer") + ", limit " +
                         std::to_string(limit));
            TearDown();
            SetUp();
            const std::vector<fs::path> files = c.prepare();
            for (const fs::path& file : files) std::ofstream(file, std::ios::binary) << kOldBytes;
            std::vector<std::set<std::string>> before;
            for (const fs::path& file : files) before.push_back(Names(file.parent_path()));
            ClearMsgBoxHistory();
            const ChildText text = RunWithFileSizeLimit(limit, [&] {
                const Outcome o = c.write();
                return std::string(o.saved ? "saved" : "not saved") + " " + o.facts + "\n" + o.told;
            });
            ASSERT_TRUE(text) << "the child did not end normally";
            const size_t end = text->find('\n');
            EXPECT_EQ(text->substr(0, end), "not saved " + ExpectedFacts(c));
            const std::string told = text->substr(end + 1);
            EXPECT_NE(told.find(reason), std::string::npos) << told;
            for (size_t i = 0; i < files.size(); ++i) {
                EXPECT_TRUE(FileBytes(files[i]) == kOldBytes) << files[i];
                EXPECT_EQ(Names(files[i].parent_path()), before[i]) << "a temporary file was left behind";
            }
        }
    }
}

// The same writes with room enough save, and their files lie on the side of the buffer the
// table above says.
TEST_F(WritersOnAFullDisk, WithRoomEnoughEveryWriterSavesOnItsSideOfTheBuffer) {
    for (const WriterCase& c : Cases()) {
        SCOPED_TRACE(c.name + (c.large ? ", above the buffer" : ", below the buffer"));
        TearDown();
        SetUp();
        const std::vector<fs::path> files = c.prepare();
        const Outcome o = c.write();
        EXPECT_TRUE(o.saved) << o.told;
        for (const fs::path& file : files) {
            const uintmax_t size = fs::file_size(file);
            // Of the two lists only the title list grows past the buffer.
            if (c.large && file.filename() == kPictureLinkListName) continue;
            EXPECT_EQ(size > kSaveFileBuffer, c.large) << file << " has " << size << " bytes";
            EXPECT_GT(size, 200u) << "the content passes the limit of the test above";
        }
    }
}

}  // namespace
}  // namespace korvan_test
