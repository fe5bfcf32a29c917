// The colour file of the program folder. Kept apart from the table so that the table and its
// reader link without the sheet state.
#include "app/sheets.h"
#include "catalogue/colors.h"
#include "platform/textfile.h"

bool ColorFileLoad() {
    const std::string path = FindFileNoCase(ProgramDirectory.empty() ? "." : ProgramDirectory, "KORVANTD.COL");
    if (path.empty()) return false;
    return ColorFileLoadFrom(path);
}
