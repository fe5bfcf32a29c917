#pragma once
// A run of the picture side with no window: the slots reset, an empty history, a fixed clock
// and a Japanese locale, the picture files in the private temporary folder of this test run.
#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>
#include <string>

#include "sheet/sheets.h"
#include "picture/picture_data.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/date_time.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/temp_folder.h"
#include "test_support.h"

namespace korvan_test {

// 2026-12-26 15:00:00 as a day serial (exact in binary, so its text is short).
inline constexpr double kPictureClock = 46382.625;

class PictureRun : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        SetClockForTests(kPictureClock);
        ResetAllSheets();
        PictureHistoryModel().Clear();
        PictureWindowStateReset();
        PictureFileCount = 0;
        PreviewZoom = 1;
        PrintScale = 1;
        ViewColor = 0;
        Printer().Reset();
        InstallDialogDefaults();
        ClearFolder();
    }
    void TearDown() override {
        ProgramTempFolderRemove();
        SetClockForTests(0);
        QLocale::setDefault(QLocale::c());
        Printer().Reset();
    }

    // Opens a sheet in slot with a course name and a new serial, as a new sheet does.
    Sheet& OpenSheet(int slot, const std::string& name) {
        Sheet& s = Sheets[static_cast<size_t>(slot)];
        s = Sheet{};
        s.SheetUsed = true;
        s.SheetSerial = NewSheetSerial();
        s.CourseTitle = name;
        s.Caption = "ｺｰｽ名 [ " + name + " ]";
        return s;
    }
    void CloseSheet(int slot) {
        Sheets[static_cast<size_t>(slot)].SheetUsed = false;
        Sheets[static_cast<size_t>(slot)].CourseParts.fill(std::string());
    }
    std::string FilePath(const std::string& name) const { return PictureFilePath(name); }

private:
    static void ClearFolder() {
        const std::string folder = ProgramTempFolder();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }
};

}  // namespace korvan_test
