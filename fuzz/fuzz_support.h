#pragma once
// What the targets that run the program's own steps need before the first input: an offscreen
// application (pictures and fonts), the shipped part sizes and colours, the screen's twips,
// and every message box answered with its first button.
#include <QApplication>

#include <cstdlib>
#include <string>

#include "catalogue/colors.h"
#include "catalogue/part_size.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/textfile.h"

// Fontconfig keeps its caches for the life of the process (the toolkit's fonts): that is not
// looked for as a leak of the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

inline void FuzzProgramSetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    SetScreenTwips(15, 15);
    SetMsgBoxScript([](const MsgBoxCall& call) {
        switch (call.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
        case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
        default: return MsgAnswer::OK;
        }
    });
    const auto sizes = ReadTextLines(std::string(KORVAN_DATA_DIR) + "/KORVANTD.PSZ");
    if (!sizes) std::abort();
    PartsSizeParse(*sizes);
    ColorDefaultSet();
}
