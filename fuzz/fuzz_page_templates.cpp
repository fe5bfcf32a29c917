// Header and footer templates as the page render draws them: the template of a course
// document or picture data file (CP932, as the readers take it), shown with its placeholders
// and fonts, at each of the six places of a page, at a zoom.
#include "fuzz_lines.h"
#include "fuzz_support.h"
#include "picture/page_render.h"
#include "platform/picture.h"
#include "sheet/sheets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgramSetUp();
    if (size < 1) return 0;
    // The first byte picks the zoom the picture window can take (0.1 to 2) and the box colour.
    static const float zooms[] = {0.1f, 0.25f, 0.5f, 1, 1.5f, 2};
    const float zoom = zooms[data[0] % 6];
    const Color box = data[0] & 0x80 ? 0xC0C0C0 : 0xFFFFFF;
    const std::string tmpl = Cp932ToUtf8(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    // A page of A4 at a small zoom: the texts land on it or beside it.
    static PictureBox page(160, 226);
    page.Cls();
    PicturePageTarget target(page);
    Sheets[kPageSlot].CourseTitle = "fuzz";
    for (const char* place : {"H_Left", "H_Center", "H_Right", "F_Left", "F_Center", "F_Right"})
        HeaderFooterDraw(tmpl, place, target, box, kPageSlot, zoom);
    return 0;
}
