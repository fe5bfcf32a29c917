/*
 * Looks the name up in the program folder and passes the path to the desktop; a missing file and a
 * failed launch give the same message.
 */
#include "platform/help.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/program_folders.h"

void HelpContentsOpen(const std::string& fileName) {
    const std::string path = FindFileNoCase(ProgramDirectory, fileName);
    if (!path.empty() && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) return;
    MsgBox("ﾍﾙﾌﾟ ﾌｧｲﾙ " + fileName + " を開けません。", MsgButtons::OK, MsgIcon::Exclamation);
}
