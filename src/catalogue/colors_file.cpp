// The colour file of the program folder: the one step of the colour table that needs the
// sheet state (ProgramDirectory).
#include "app/sheets.h"
#include "catalogue/colors.h"
#include "platform/textfile.h"

bool ColorFileLoad() {
    const std::string path = FindFileNoCase(ProgramDirectory.empty() ? "." : ProgramDirectory, "KORVANTD.COL");
    if (path.empty()) return false;
    return ColorFileLoadFrom(path);
}
