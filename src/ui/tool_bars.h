#pragma once
// The floating bars of the main window: packed into rows around the palette bar, shown or hidden
// from the menu.
#include <string>

// Packs the shown bars into rows.
void ToolBarArrange();
// Shows or hides the bar of a menu entry of "ﾂｰﾙﾊﾞｰの設定(&B)" ("mnuToolButton", "mnuScaleBar",
// "mnuPartsCountBar", "mnuKey") and ticks the entry as the bar's state.
void ToolBarVisibleToggle(const std::string& menuName);
