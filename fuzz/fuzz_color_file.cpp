// The colour-file reader over arbitrary bytes: every line is read, and only the table's own
// cells or the ground colour may change.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/colors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        const char ch = static_cast<char>(data[i]);
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    lines.push_back(line);
    ColorDefaultSet();
    ColorFileParse(lines);
    int set = 0;
    for (const auto& l : lines) {
        ColorFileEntry entry;
        if (ColorFileLineRead(l, set, entry) && set != 0 && set != 1) __builtin_trap();
    }
    return 0;
}
