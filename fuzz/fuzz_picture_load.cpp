// The whole load step of a picture data file, as choosing a picture in the history takes it:
// the file read from the private folder into the page picture's slot, the printer's orientation,
// paper and quality, the page picture sized, the page drawn with its header and footer, and the
// picture written back to its file with its page settings given to the sheet it was made from.
#include <cstdlib>
#include <fstream>

#include "app/sheet_life.h"
#include "editing/scale_list.h"
#include "fuzz_folder.h"
#include "fuzz_support.h"
#include "picture/page_render.h"
#include "picture/picture_data.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "platform/temp_folder.h"
#include "sheet/sheets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgramSetUp();
    // The private folders of this run in a folder of the target's own, removed at the end.
    static const bool ready = [] {
        SetTempFolderBase(FuzzFolder("picture"));
        // The sheet the picture was made from, and its entry in the history.
        ScaleListInit();
        ActiveCircuit = 6;
        if (!SheetNew()) return false;
        PictureHistoryModel().AddNewest("fuzz", PictureLinkEntry(1, 0, true), Sheets[0].SheetSerial);
        return true;
    }();
    if (!ready) std::abort();
    const std::string path = PictureFilePath(PictureDataFileName("0001"));
    if (path.empty()) std::abort();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (PictureDataLoad(path)) {
        PictureWindowState& state = PictureWindow();
        state.tlbPaint.Buttons("Header").Value = 1;
        state.tlbPaint.Buttons("Footer").Value = 1;
        state.MarginBoxesVisible = (size & 1) != 0;
        PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
        PictureDataSaveBack("0001", 0, 0);
        // What was written back reads again.
        PictureDataLoad(path);
    }
    ClearMsgBoxHistory();
    return 0;
}
