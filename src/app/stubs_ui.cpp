// Placeholders for the settings and the course documents until they land (app/settings.cpp,
// app/course_file.cpp). Delete this file in the commit that adds them.
#include <QStandardPaths>

#include "app/course_file.h"
#include "app/settings.h"
#include "app/sheets.h"

int ChildWindowState = 0;
int PartsButtonSize = 300;

std::string SettingsDefaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QStringLiteral(".");
    return base.toStdString() + "/korvantd";
}
void SettingsLoad(const std::string&) {}
void SettingsDefaultSave(const std::string&) {}
bool SettingsSave() { return true; }
void RecentFileMenuSet() {}

void CourseWrite(const std::string&) {}
void CourseOpen() {}
bool CourseSave() { return false; }
bool CourseSaveAs() { return false; }
void RecentFileOpen(int) {}
