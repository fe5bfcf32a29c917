// The whole open path of a course document, as File > Open takes it: the file read from disk
// into a new sheet, the damage checks, any version's reader, the older versions' part
// conversion and placement, the measurement of the course and its drawing.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "app/sheet_life.h"
#include "document/course_file.h"
#include "editing/scale_list.h"
#include "fuzz_support.h"
#include "sheet/sheets.h"
#include "ui/korvan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgramSetUp();
    static const std::string folder = [] {
        char pattern[] = "/tmp/korvan-fuzz-open-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        return std::string(made);
    }();
    // One sheet, opened once as File > New opens it; every input is read into it as File >
    // Open reads into the active sheet.
    static const bool opened = [] {
        ScaleListInit();
        ActiveCircuit = 6;
        return SheetNew();
    }();
    if (!opened) std::abort();
    // A first-version document keeps its own ending; either ending is read the same way.
    const std::string path = folder + (size % 2 ? "/course.KVX" : "/course.kvl");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SheetNo = 0;
    CourseLoad(path);
    std::remove(path.c_str());
    ClearMsgBoxHistory();
    return 0;
}
