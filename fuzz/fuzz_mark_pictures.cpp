// The mark pictures beside the executable ("Arrow0.png" to "Arrow7.png", "SelectMark.png"):
// a file of any content read as the picture of a mark, and the marks then stamped onto a
// sheet's picture.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "fuzz_folder.h"
#include "platform/picture.h"
#include "platform/program_folders.h"
#include "view/marks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = FuzzFolder("marks");
    ProgramDirectory = folder;
    // The same bytes as one arrow (picked by the input's length) and as the selection mark.
    const std::string names[] = {ArrowMarkFile(static_cast<int>(size % 8)), kSelectMarkFile};
    for (const std::string& name : names) {
        std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    MarkPicturesLoad();
    static PictureBox sheet(40, 30);
    sheet.Cls();
    const PartFormMarks& marks = PARTFORM();
    for (int n = 0; n < 8; ++n) MarkStamp(sheet, marks.pctArrow[static_cast<size_t>(n)], 4 * n - 6, 3 * n - 4);
    MarkStamp(sheet, marks.pctS_Red, 35, 25);
    for (const std::string& name : names) std::filesystem::remove(folder + "/" + name);
    return 0;
}
