// Header and footer templates as a course document brings them: read for the page, made
// editable and written back.
#include "picture/header_footer_template.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string tmpl(reinterpret_cast<const char*>(data), size);
    TemplateFont font{"IPAGothic", 10, false, false};
    TemplateShownText(tmpl, font, {"date", "time", "course", "maker"});
    TemplateFont box = font;
    const std::string text = Data2Text(tmpl, box);
    Text2Data(text, box);
    return 0;
}
