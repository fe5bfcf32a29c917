// The opening course as the splash shows it: the lines read, the course tiled over the splash
// and every tile drawn, as on a start with that "Opening.KVL".
#include "app/startup.h"
#include "fuzz_lines.h"
#include "fuzz_support.h"
#include "platform/picture.h"
#include "ui/program_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgramSetUp();
    const auto lines = FuzzLines(data, size);
    OpeningCourse course;
    if (OpeningCourseParse(lines, course)) {
        const OpeningTiling tiling = OpeningCourseTiling(course, 160 * 15, 120 * 15);
        if (tiling.columns < 0 || tiling.rows < 0) __builtin_trap();
    }
    static PictureBox surface(160, 120);
    surface.Cls();
    OpeningCourseDrawOn(lines, surface);
    return 0;
}
