// The program under a file-size limit set in the shell (ulimit -f): the system sends SIGXFSZ at
// the first write past it, which ends a program that takes the signal as it comes. The steps
// that write run in a child started with the signal's default and given the program's own
// set-up from main (RunWithFileSizeLimit): the start writing its default settings, a save of a
// changed sheet, the settings at the end. The child lives, every write tells the user the
// system's reason, and no old file is touched.
#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <set>

#include "app/sheet_life.h"
#include "catalogue/record.h"
#include "document/course_file.h"
#include "document/settings.h"
#include "editing/scale_list.h"
#include "platform/msgbox.h"
#include "platform/program_folders.h"
#include "platform/textfile.h"
#include "sheet/sheets.h"
#include "support/app_test_support.h"
#include "support/files.h"
#include "support/full_disk.h"
#include "support/part_sizes.h"

using namespace app_test;

namespace {

constexpr rlim_t kLimit = 200;

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

class FileSizeLimit : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u);
        ScaleListInit();
        dir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        savedSettings = SettingsFile;
        savedRecent = RecentFileName;
        fs::create_directories(dir / "config");
        qputenv("XDG_CONFIG_HOME", (dir / "config").string().c_str());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", savedConfig);
        SettingsFile = savedSettings;
        RecentFileName = savedRecent;
        ResetProgram();
    }

    fs::path dir;
    QByteArray savedConfig;
    std::string savedSettings;
    std::array<std::string, 4> savedRecent;
};

TEST_F(FileSizeLimit, TheStartASaveAndTheEndLiveSayWhyAndKeepTheOldFiles) {
    const std::string settingsFolder = SettingsDefaultFolder();
    ASSERT_TRUE(MakeParentFolder(JoinPath(settingsFolder, kSettingsFileName)));
    const std::string settingsPath = JoinPath(settingsFolder, kSettingsFileName);
    ASSERT_FALSE(FileExists(settingsPath)) << "a first start writes the defaults";

    // A course saved before the limit, then changed: its save under the limit must fail.
    ASSERT_TRUE(SheetNew());
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    sheet.CourseParts[0] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    const fs::path course = dir / "course.KVL";
    ASSERT_TRUE(CourseWriteSheet(SheetNo, course.string()));
    const std::string oldCourse = korvan_test::FileBytes(course);
    ASSERT_GT(oldCourse.size(), kLimit);
    sheet.CourseParts[1] = MakeRecord(6, 1, 1, 0, 0, 0, 0);
    sheet.SheetChanged = true;
    const std::set<std::string> courseFolder = Names(dir), settingsFiles = Names(settingsFolder);

    ClearMsgBoxHistory();
    const korvan_test::ChildText told = korvan_test::RunWithFileSizeLimit(kLimit, [&] {
        SettingsDefaultSave(settingsPath);   // the start, no settings file there
        const bool saved = CourseWriteSheet(SheetNo, course.string());
        const bool changed = Sheets[static_cast<size_t>(SheetNo)].SheetChanged;
        const bool settingsSaved = SettingsSave();   // the end
        std::string text = std::string(saved ? "saved" : "not saved") + (changed ? " changed" : " unchanged") +
                           (settingsSaved ? " settings saved" : " settings not saved") + "\n";
        for (const MsgBoxCall& call : MsgBoxHistory()) text += call.text + "\n";
        return text;
    });
    ASSERT_TRUE(told) << "the child was ended by a signal (SIGXFSZ) or did not end by itself";

    const std::string reason = qt_error_string(EFBIG).toStdString();
    ASSERT_EQ(reason, "File too large");
    EXPECT_EQ(told->substr(0, told->find('\n')), "not saved changed settings not saved");
    const std::string messages = told->substr(told->find('\n') + 1);
    for (const std::string& message : {"設定ﾌｧｲﾙ " + settingsPath + " を作成できません｡\r",
                                       std::string("course.KVL を保存できません｡\r"),
                                       "設定ﾌｧｲﾙ " + settingsPath + " を保存できません｡\r"}) {
        const size_t at = messages.find(message);
        ASSERT_NE(at, std::string::npos) << message << "\nin\n" << messages;
        const std::string whole = messages.substr(at, messages.find('\n', at) - at);
        EXPECT_NE(whole.find(reason), std::string::npos) << whole;
    }
    EXPECT_TRUE(korvan_test::FileBytes(course) == oldCourse) << "the old document is no longer byte for byte";
    EXPECT_EQ(Names(dir), courseFolder) << "a temporary file was left beside the document";
    EXPECT_EQ(Names(settingsFolder), settingsFiles) << "no settings file (nor a part of one) is made";
}

}  // namespace
