#pragma once
// What a save of a sheet writes: the value of one keyed line of its course document.
#include <string>

#include "document/course_file.h"
#include "platform/textfile.h"

namespace korvan_test {

// Saves the slot's course at path and returns the value of its line "key = value"; a text in
// brackets when the save, the reading or the line fails.
inline std::string SavedCourseValue(int slot, const std::string& path, const std::string& key) {
    if (!CourseWriteSheet(slot, path)) return "(not saved)";
    const auto lines = ReadTextLines(path);
    if (!lines) return "(not read)";
    for (const std::string& line : *lines)
        if (line.rfind(key + " = ", 0) == 0) return line.substr(key.size() + 3);
    return "(no line)";
}

}  // namespace korvan_test
