#pragma once
// The raw bytes of a fuzz input as the readers see a file: lines split at every line end and
// converted from CP932, as ReadTextLines does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textfile.h"

inline std::vector<std::string> FuzzLines(const uint8_t* data, size_t size) {
    std::vector<std::string> lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (auto& line : lines) line = Cp932ToUtf8(line);
    return lines;
}
