/*
 * Turns the keyless lines of an older course document into sheet values, a line's position alone
 * deciding its field. The damage test looks at the raw lines and is not run by the parse itself.
 * The parse walks the lines with a cursor that moves on even when a value is missing or refused,
 * so one bad value cannot shift the later ones. Part records are kept as text; the chain functions
 * turn their leading codes into kinds and directions, up to the first unusable one.
 */
#include "document/old_course_document.h"

#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace {

// Reads the document line after line; a line beyond the end reads as empty and is marked
// missing so that the caller keeps the value it had.
class LineCursor {
public:
    // Holds the vector by reference, so the lines must outlive the cursor.
    explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
    bool Next(std::string& out) {
        // Raised before the read: the first call reports 2 and hands out lines_[1], the line after
        // the header.
        ++number_;
        if (next_ >= lines_.size()) {
            out.clear();
            ++next_;
            return false;
        }
        out = lines_[next_++];
        return true;
    }
    int Number() const { return number_; }

private:
    const std::vector<std::string>& lines_;
    size_t next_ = 1;   // line 1 is the header
    int number_ = 1;
};

void LeaveOut(CourseReadReport& report, int lineNumber, const std::string& line) {
    std::string shown = line.size() > 60 ? line.substr(0, 60) + "..." : line;
    report.leftOut.push_back(std::to_string(lineNumber) + "行目: " + shown);
}

}  // namespace

std::string OldCourseDocumentDamage(const std::vector<std::string>& lines) {
    if (lines.size() > kOldMaxLines) return "行数が多すぎます｡";
    for (const std::string& line : lines) {
        if (line.size() > kCourseMaxLineBytes) return "長すぎる行が有ります｡";
        for (char c : line) {
            // Without the cast, a signed char holding a byte from 0x80 up would compare as
            // negative, and Japanese text would be refused.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return "文字ではないﾃﾞｰﾀが含まれています｡";
        }
    }
    if (lines.size() < static_cast<size_t>(kOldPrintQualityLine) - 1) return "ﾌｧｲﾙが途中で切れています｡";
    return {};
}

void OldCourseDocumentParse(const std::vector<std::string>& lines, const std::string& versionText,
                            Sheet& s, CourseReadReport& report) {
    LineCursor in(lines);
    std::string line;
    const bool first = versionText == "1.00";

    // A missing line leaves the field alone without a report; a line that is no fitting number
    // leaves it alone with one.
    auto readInt = [&](int& field) {
        if (!in.Next(line)) return;
        int v = 0;
        if (CourseInt16(line, v)) field = v;
        else LeaveOut(report, in.Number(), line);
    };
    auto readFloat = [&](float& field) {
        if (!in.Next(line)) return false;
        float v = 0;
        if (CourseSingle(line, v)) {
            field = v;
            return true;
        }
        LeaveOut(report, in.Number(), line);
        return false;
    };
    auto readText = [&](std::string& field) {
        if (in.Next(line)) field = line;
    };
    auto readTemplate = [&](std::string& field) {
        if (!in.Next(line)) return;
        if (TextCharacterCount(line) <= kTemplateMaxCharacters) field = line;
        else LeaveOut(report, in.Number(), line);
    };

    if (first) {
        s.CircuitType = 1;
    } else if (in.Next(line)) {
        s.CircuitType = line == "Oval" ? 1 : 6;
    }
    if (in.Next(line)) {
        s.CourseTitle = line;
        report.titleRead = true;
    }
    readText(s.CourseMaker);
    if (in.Next(line)) s.MakingDate = Val(line);
    if (in.Next(line)) s.RenewalDate = Val(line);
    report.roomWidthRead = readFloat(s.RoomWidth);
    report.roomHeightRead = readFloat(s.RoomHeight);
    report.scaleRead = readFloat(s.CourseScale);
    for (size_t n = 0; n < 10; ++n) {
        readInt(s.CircuitCount[n]);
        readInt(s.PartsCount[n]);
    }
    if (first) in.Next(line);
    readInt(s.PrinterOrientation);
    readInt(s.PaperSize);
    readInt(s.PaperWidth);
    readInt(s.PaperHeight);
    readInt(s.PrintQuality);
    report.printerRead = true;
    readInt(s.PrintOutPage[0]);
    readInt(s.PrintOutPage[1]);
    readFloat(s.PrintOutScale);
    readFloat(s.BlankTop);
    readFloat(s.BlankUnder);
    readFloat(s.BlankLeft);
    readFloat(s.BlankRight);
    readFloat(s.BlankHeader);
    readFloat(s.BlankFooter);
    readInt(s.PrintOutHPosition);
    readInt(s.PrintOutVPosition);
    readInt(s.HeaderNumber);
    readInt(s.FooterNumber);
    readTemplate(s.HeaderLeft);
    readTemplate(s.HeaderCenter);
    readTemplate(s.HeaderRight);
    readTemplate(s.FooterLeft);
    readTemplate(s.FooterCenter);
    readTemplate(s.FooterRight);
    // The page values as the page setup could have set them.
    PageValuesHold(s);
    // Missing part lines overwrite too, or parts already in the sheet would remain behind those
    // read.
    for (auto& record : s.CourseParts) {
        if (!in.Next(line)) line.clear();
        record = line;
    }
}

// Codes 51 to 70 give the same parts as 1 to 20: 57 becomes 7, which is kind 2, direction 3.
OldPart OldPartFromCode(int code) {
    if (code > 50) code -= 50;
    if (code >= 1 && code <= 4) return {1, code};
    if (code >= 5 && code <= 12) return {2, code - 4};
    if (code >= 13 && code <= 16) return {3, code - 12};
    if (code >= 17 && code <= 20) return {4, code - 16};
    return {};
}

// Records starting with 07, 63 and 00 give {2, 3} and {3, 1}, then the walk stops. firstReversed
// may be null.
std::vector<OldPart> OldPartsFromChain(const PartChain& chain, bool* firstReversed) {
    std::vector<OldPart> parts;
    bool reversed = false;
    for (size_t i = 0; i < chain.size(); ++i) {
        const std::string& record = chain[i];
        double v = Val(std::string_view(record).substr(0, std::min<size_t>(2, record.size())));
        int code = (v >= 0 && v <= 99) ? static_cast<int>(RoundHalfEven(v)) : 0;
        if (i == 0) reversed = code > 50;
        OldPart part = (code > 70 && code <= 99) || code <= 0 ? OldPart{} : OldPartFromCode(code);
        if (part.kind == 0) break;
        parts.push_back(part);
    }
    if (firstReversed) *firstReversed = reversed;
    return parts;
}
