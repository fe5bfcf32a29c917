// Course documents of the older positional versions, the first version with its part codes.
#include "document/old_course_document.h"
#include "fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Sheet sheet;
    const auto lines = FuzzLines(data, size);
    std::string versionText;
    if (lines.empty() || !CourseHeaderParse(lines[0], &versionText, nullptr)) versionText = size % 2 ? "1.00" : "1.05";
    if (!OldCourseDocumentDamage(lines).empty()) return 0;
    CourseReadReport report;
    OldCourseDocumentParse(lines, versionText, sheet, report);
    bool reversed = false;
    OldPartsFromChain(sheet.CourseParts, &reversed);
    CourseLeftOutMessage(report);
    return 0;
}
