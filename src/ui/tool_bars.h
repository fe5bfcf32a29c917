#pragma once
// The floating bars of the main window: packed into rows around the palette bar, shown or hidden
// from the menu.
#include <string>

// Measures the bars, packs the shown ones into rows (app/tool_bar_arrange.h), moves them, gives
// the dock the height of its rows and draws the frames (ToolFrameDraw).
void ToolBarArrange();
// The entries of "ﾂｰﾙﾊﾞｰの設定(&B)": "mnuToolButton", "mnuScaleBar", "mnuKey" show or hide the
// main, size or key bar and arrange the bars; "mnuPartsCount" shows or hides the parts-count
// bar and arranges nothing. The entry's tick, not the bar's state, decides which.
void ToolBarVisibleToggle(const std::string& menuName);
