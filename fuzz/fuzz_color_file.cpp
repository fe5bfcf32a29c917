// The colour-file reader over arbitrary bytes, split and converted from CP932 as the program
// reads the file: every line is read, and only the table's own cells or the ground may change.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/colors.h"
#include "fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = FuzzLines(data, size);
    ColorDefaultSet();
    ColorFileParse(lines);
    int set = 0;
    for (const auto& l : lines) {
        ColorFileEntry entry;
        if (ColorFileLineRead(l, set, entry) && set != 0 && set != 1) __builtin_trap();
    }
    return 0;
}
