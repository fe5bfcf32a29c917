#include "sheet/sheets.h"

#include "platform/picture.h"

std::array<Sheet, kSheetSlots> Sheets;
int SheetNo = 0;
std::array<std::string, 4> RecentFileName;

int ActiveCircuit = 6;
int StartAction = 0;

namespace {
std::array<std::unique_ptr<PictureBox>, kSheetSlots> g_pictures;
}

PictureBox& CoursePicture(int slot) {
    if (slot < 0 || slot >= kSheetSlots) slot = kPageSlot;
    auto& p = g_pictures[static_cast<size_t>(slot)];
    if (!p) p = std::make_unique<PictureBox>(640, 480);
    return *p;
}

bool RecordEmpty(const std::string& record) {
    return record.find_first_not_of(" \t") == std::string::npos;
}

int ChainLength(const PartChain& chain) {
    int n = 0;
    while (n < kMaxParts && !RecordEmpty(chain[static_cast<size_t>(n)])) ++n;
    return n;
}

void ResetAllSheets() {
    for (auto& s : Sheets) s = Sheet{};
    SheetNo = 0;
    RecentFileName = {};
    ActiveCircuit = 6;
    StartAction = 0;
}
