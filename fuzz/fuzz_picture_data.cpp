// Picture data lines into the page picture's slot, and the lines written back from it.
#include "fuzz_lines.h"
#include "picture/picture_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Sheet slot;
    PictureSingles singles;
    CourseReadReport report;
    for (const std::string& line : FuzzLines(data, size)) PictureLineApply(slot, singles, line, report);
    PictureDataLines(slot, {slot.MakingDate, slot.RenewalDate}, singles);
    return 0;
}
