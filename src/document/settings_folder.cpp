// Where the settings file lives: the desktop's configuration folder stands in for the Windows
// folder of the original platform.
#include <QStandardPaths>

#include "document/settings.h"
#include "platform/textfile.h"

std::string SettingsDefaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QStringLiteral(".");
    return JoinPath(base.toStdString(), "korvantd");
}
