// The program on a disk that is full for real (no file can grow past a limit while the steps
// run): File > Save of a course keeps the old document byte for byte and says why, the sheet
// stays changed, and the end command asks its save question again; the settings file written
// at the end stays as it was and the user is told. The windows paint, so the limit is set in
// the test program itself rather than in a child.
#include <QString>

#include <cerrno>
#include <filesystem>

#include "document/course_file.h"
#include "document/settings.h"
#include "platform/program_folders.h"
#include "platform/textfile.h"
#include "support/files.h"
#include "support/full_disk.h"
#include "support/standard_courses.h"
#include "ui_fixture.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

constexpr rlim_t kLimit = 200;

class FullDiskSave : public MainWindowTest {
protected:
    Sheet& Active() { return Sheets[static_cast<size_t>(SheetNo)]; }
    static std::string Reason() { return qt_error_string(EFBIG).toStdString(); }
};

TEST_F(FullDiskSave, FileSaveKeepsTheOldDocumentAndTheEndCommandAsksAgain) {
    // One standard set makes a document of about 1.5 KiB, fifty of them one past the save
    // file's buffer of 16 KiB.
    for (int sets : {1, 50}) {
        SCOPED_TRACE(std::to_string(sets) + " standard sets");
        TearDown();
        SetUp();
        NewSheet(6);
        for (int i = 0; i < sets; ++i) Lay(kJrStandardSet);
        const fs::path path = FreshOutputFolder("full_disk_save", "course") / "course.KVL";
        CourseWrite(path.string());
        ASSERT_FALSE(Active().SheetChanged);
        const std::string old = FileBytes(path);
        ASSERT_EQ(old.size() > 16 * 1024, sets > 1) << old.size();
        // One more part, as the palette lays it, and the sheet counts as changed.
        Lay({{1, 1}});
        Active().SheetChanged = true;

        std::vector<MsgBoxCall> saveMessages, endMessages;
        {
            ScopedFileSizeLimit full(kLimit);
            ASSERT_TRUE(full.Active());
            ClearMsgBoxHistory();
            k->MenuClick("mnuSave");
            ProcessEvents();
            saveMessages = MsgBoxHistory();
            EXPECT_TRUE(Active().SheetChanged) << "File > Save";
            // The end command, answered Yes: the save is tried again, fails again, and the
            // program stays.
            ScopedMsgAnswers answers({MsgAnswer::Yes});
            k->MenuClick("mnuEnd");
            ProcessEvents();
            endMessages = MsgBoxHistory();
        }
        EXPECT_TRUE(Active().SheetChanged) << "the end command";
        EXPECT_TRUE(exits.empty());
        ASSERT_EQ(saveMessages.size(), 1u);
        ASSERT_EQ(endMessages.size(), 2u);
        EXPECT_EQ(endMessages[0].text, "無題 01 は、\r内容が変更されています。ﾃﾞｰﾀ保存をしてから閉じますか？");
        for (const MsgBoxCall& failure : {saveMessages[0], endMessages[1]}) {
            EXPECT_EQ(failure.text.rfind("course.KVL を保存できません｡\r", 0), 0u) << failure.text;
            EXPECT_NE(failure.text.find(Reason()), std::string::npos) << failure.text;
        }
        EXPECT_TRUE(FileBytes(path) == old) << "the old document is no longer byte for byte";

        // With room again the same command saves.
        ClearMsgBoxHistory();
        k->MenuClick("mnuSave");
        EXPECT_FALSE(Active().SheetChanged);
        EXPECT_TRUE(MsgBoxHistory().empty());
        EXPECT_GT(FileBytes(path).size(), old.size());
    }
}

TEST_F(FullDiskSave, TheSettingsFileAtTheEndStaysAsItWasAndTheUserIsTold) {
    const std::string path = JoinPath(SettingsDefaultFolder(), kSettingsFileName);
    ASSERT_TRUE(SettingsSave());
    const std::string old = FileBytes(path);
    ASSERT_GT(old.size(), kLimit);
    // What the end writes differs from the file: the window stands elsewhere.
    k->move(k->x() + 40, k->y() + 30);
    ProcessEvents();
    {
        ScopedFileSizeLimit full(kLimit);
        ASSERT_TRUE(full.Active());
        ClearMsgBoxHistory();
        k->MenuClick("mnuEnd");
        ProcessEvents();
    }
    EXPECT_EQ(exits, std::vector<int>{0}) << "the program still ends";
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    const std::string& told = MsgBoxHistory()[0].text;
    EXPECT_EQ(told.rfind("設定ﾌｧｲﾙ " + path + " を保存できません｡\r", 0), 0u) << told;
    EXPECT_NE(told.find(Reason()), std::string::npos) << told;
    EXPECT_TRUE(FileBytes(path) == old) << "the old settings file is no longer byte for byte";
}

}  // namespace
}  // namespace korvan_test
