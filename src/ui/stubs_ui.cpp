// Placeholders for the palette, the edit modes and key entry, the bar packing and the option
// dialogs until they land. Delete the entries of this file in the commits that add them.
#include "platform/controls.h"
#include "ui/dialog_commands.h"
#include "ui/edit_modes.h"
#include "ui/palette.h"
#include "ui/tool_bars.h"

void PaletteRefresh() {}
void PartsListLayout() {}
void ButtonSizeLayout() {}
void SheetPanelCheck() {}

void EditModeRefresh() {}
void PartsAllMark() {}
void KeyCodeEnter() {}
void JointPointChange() {}
void tlbEditMode_ButtonClick(const std::string& key) {
    // Until the edit modes land, the three mode keys form one group and nothing more.
    if (key == "Normal" || key == "Edit" || key == "Insert")
        for (const char* k : {"Normal", "Edit", "Insert"}) Korvan().tlbEditMode.Buttons(k).Value = key == k;
}
void tlbKey_ButtonClick(const std::string&) {}
void EditModeMenuClick(const std::string& key) { tlbEditMode_ButtonClick(key); }
bool txtKey_KeyDown(int) { return false; }
void txtKey_Change() {}

void ToolBarArrange() {}

void NameFormShow() {}
void RoomFormShow() {}
void PartCountFormShow() {}
void ColorOptionShow() {}
void RangeFormShow() {}
void InfoFormShow() {}
