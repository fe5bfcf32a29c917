// Where the colour file is found: the one step of the colour table that needs the program's
// folders. The colour dialog writes the file into the settings folder (the program folder may
// not be writable), so a file there is the user's own and comes before the one shipped beside
// the program.
#include "catalogue/colors.h"
#include "platform/textfile.h"
#include "platform/program_folders.h"

std::string ColorFilePath() {
    for (const std::string& folder : {SettingsDefaultFolder(), ProgramDirectory.empty() ? std::string(".") : ProgramDirectory}) {
        const std::string path = FindFileNoCase(folder, "KORVANTD.COL");
        if (!path.empty()) return path;
    }
    return {};
}

bool ColorFileLoad() {
    const std::string path = ColorFilePath();
    if (path.empty()) return false;
    return ColorFileLoadFrom(path);
}

TextFileResult ColorFileSave(std::string& path) {
    const std::string folder = SettingsDefaultFolder();
    // A file of the user's already there keeps its name, whatever its case.
    path = FindFileNoCase(folder, "KORVANTD.COL");
    if (path.empty()) path = JoinPath(folder, "KORVANTD.COL");
    MakeParentFolder(path);
    return WriteTextLines(path, ColorFileLines());
}
