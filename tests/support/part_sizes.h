#pragma once
// Part-size files read into the table the way the program reads them (CP932, any line end).
#include <string>

#include "catalogue/part_size.h"
#include "platform/textfile.h"
#include "test_support.h"

namespace korvan_test {

// Reads a part-size file into the table and gives the number of its lines: 0 when it cannot be
// read (or is empty), so that a test can stop at once: ASSERT_GT(LoadPartSizes(path), 0u).
inline size_t LoadPartSizes(const std::string& path) {
    const auto lines = ReadTextLines(path);
    if (!lines) return 0;
    PartsSizeParse(*lines);
    return lines->size();
}

// The shipped part sizes, data/KORVANTD.PSZ.
inline std::string ShippedSizesPath() { return JoinPath(DataDir(), "KORVANTD.PSZ"); }
// A part-size file among the test fixtures, tests/data/.
inline std::string FixtureSizesPath(const std::string& name) { return JoinPath(FixtureDir(), name); }

}  // namespace korvan_test
