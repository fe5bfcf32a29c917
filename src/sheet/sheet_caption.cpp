/*
 * Frames a course name as a caption, stores it on a sheet slot before raising the notice, and
 * recovers the name by cutting the frame off by character position.
 */
#include "sheet/sheet_caption.h"

#include "sheet/sheet_notice.h"
#include "sheet/sheets.h"
#include "platform/text_helpers.h"

namespace {

// Byte offset of character index i (the end of the text when i is beyond it).
size_t CharOffset(const std::string& s, size_t index) {
    size_t n = 0;
    for (size_t b = 0; b < s.size(); ++b) {
        if ((static_cast<unsigned char>(s[b]) & 0xC0) != 0x80) {
            if (n == index) return b;
            ++n;
        }
    }
    return s.size();
}

}  // namespace

std::string SheetCaptionOf(const std::string& name) { return "ｺｰｽ名 [ " + name + " ]"; }

void SheetCaptionSet(int slot, const std::string& caption) {
    if (slot < 0 || slot >= kSheetSlots) return;
    Sheets[static_cast<size_t>(slot)].Caption = caption;
    SheetNotify(slot, SheetChange::Caption);
}

std::string SheetCaptionName(int slot) {
    if (slot < 0 || slot >= kSheetSlots) return {};
    const std::string& caption = Sheets[static_cast<size_t>(slot)].Caption;
    const size_t n = TextCharacterCount(caption);
    if (n <= 9) return {};
    // Seven characters precede the name and two follow it. Byte positions would not do, as the
    // first four take three bytes each in UTF-8. With "AB", n is 11 and characters 7 and 8 remain.
    const size_t from = CharOffset(caption, 7);
    const size_t to = CharOffset(caption, n - 2);
    return caption.substr(from, to - from);
}
