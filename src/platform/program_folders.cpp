// Where the settings file lives: the desktop's configuration folder stands in for the Windows
// folder, the place a program keeps its settings file on that platform.
#include "platform/program_folders.h"

#include <QStandardPaths>

#include "platform/textfile.h"

std::string ProgramDirectory;

std::string SettingsDefaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QStringLiteral(".");
    return JoinPath(base.toStdString(), "korvantd");
}
