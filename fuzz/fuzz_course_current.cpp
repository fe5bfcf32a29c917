// Course documents of the current version: header, damage check, the line reader, and the
// writer over what was read.
#include "document/course_document.h"
#include "fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Sheet sheet;
    const auto lines = FuzzLines(data, size);
    const bool endsWithLineEnd = size == 0 || data[size - 1] == '\n' || data[size - 1] == '\r';
    std::string versionText;
    double version = 0;
    if (!lines.empty()) CourseHeaderParse(lines[0], &versionText, &version);
    if (!CourseDocumentDamage(lines, endsWithLineEnd).empty()) return 0;
    CourseReadReport report;
    CourseDocumentParse(lines, sheet, report);
    CourseLeftOutMessage(report);
    CourseDocumentLines(sheet, sheet.RoomWidth, sheet.RoomHeight, {sheet.MakingDate, sheet.RenewalDate});
    return 0;
}
