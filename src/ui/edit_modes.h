#pragma once
// The edit modes (Normal, Edit, Insert), the key entry and the course commands of the main
// window.
#include <string>

// Applies the pressed mode button of tlbEditMode to the window.
void EditModeRefresh();
// Edit mode, then all parts selected or none.
void PartsAllMark();
// Places the part named by the key box's text, then empties the box.
void KeyCodeEnter();
// Reverses the active sheet's chain and flips every end digit.
void JointPointChange();

// The buttons of the edit-mode tool bar and of the key tool bar, by key.
void tlbEditMode_ButtonClick(const std::string& key);
void tlbKey_ButtonClick(const std::string& key);
// The menu items of the three modes: press the mode's button, apply it and redraw.
void EditModeMenuClick(const std::string& key);
// Keys pressed in the key box (8 Backspace, 13 Enter, 37 left arrow, 39 right arrow); true
// when the key was used.
bool txtKey_KeyDown(int keyCode);
// The key box's text changed.
void txtKey_Change();
