// The part-size file reader and the table lookups after it.
#include "catalogue/part_size.h"
#include "fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PartsSizeParse(FuzzLines(data, size));
    for (int i = -1; i <= kSizeIndexes; ++i) PartSize(i, i % kSizeRows, i % kCircuits);
    PartsSizeEmpty();
    return 0;
}
