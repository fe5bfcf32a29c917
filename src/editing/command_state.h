#pragma once
// The enabled state of the editing commands of the main window. Each command is a pair, a tool
// key of tlbMain and a menu entry of the Edit menu, and both are always set together.
// No Qt here.

// Enables or disables one command pair ("Undo" / "mnuUndo" and so on) and lets the main window
// bring its widgets in step.
void CommandEnable(const char* toolKey, const char* menuEntry, bool enabled);

// Cut, Copy and Delete: enabled while a part is selected.
void EditButtonOn();
void EditButtonOff();

// Paste: enabled when the clipboard of the active sheet's circuit holds a part.
void PasteButtonCheck();

// Undo: enabled while the active sheet's undo store holds a level. Run on every UndoState notice
// of the active sheet.
void UndoButtonCheck();
