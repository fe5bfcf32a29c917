#pragma once
// The edit modes (Normal, Edit, Insert), the key entry and the course commands of the main
// window. The mode is the pressed button of Korvan().tlbEditMode; the key box is
// Korvan().txtKey. Everything here works on that state; the window shows it.
#include <string>

// Applies the pressed mode button of tlbEditMode to the window: the click point is reset, the
// "INS" panel, the "Turn" key, the menu ticks and the mouse pointer follow the mode.
void EditModeRefresh();
// Edit mode, then all parts selected or none (none when any part was selected).
void PartsAllMark();
// Places the part named by the key box's text, then empties the box.
void KeyCodeEnter();
// Reverses the active sheet's chain and flips every end digit, saving an undo level first.
void JointPointChange();

// The pressed mode: "Normal", "Edit" or "Insert".
std::string EditModeNow();
// Presses one of the three mode buttons (the others are released).
void EditModePress(const std::string& key);

// The buttons of the edit-mode tool bar ("Normal", "Edit", "Insert", "Clear", "Turn") and of
// the key tool bar ("BS", "Cancel", "OK"), by key.
void tlbEditMode_ButtonClick(const std::string& key);
void tlbKey_ButtonClick(const std::string& key);
// The menu items of the three modes: press the mode's button, apply it and redraw.
void EditModeMenuClick(const std::string& key);
// Keys pressed in the key box (8 Backspace, 13 Enter, 37 left arrow, 39 right arrow); true
// when the key was used and must not reach the box.
bool txtKey_KeyDown(int keyCode);
// The key box's text changed: "OK" is enabled while the box is not empty.
void txtKey_Change();
// Sets the key box's text (as the user's typing does), cut to its two characters.
void KeyBoxTextSet(const std::string& text);

// The tool tips of the two bars.
const char* EditModeToolTip(const std::string& key);
const char* KeyBarToolTip(const std::string& key);
