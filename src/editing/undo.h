#pragma once
// The fifty-level undo store of every sheet (Sheet::UndoParts, level 0 the newest, and
// Sheet::UndoDepth, how many levels hold a saved chain). A saved empty chain is a level like any
// other, so undo gives back exactly the saved states in order. No Qt here.

// Pushes the active sheet's chain as the new level 0 (the oldest of fifty falls away) and
// raises UndoState (the Undo command follows the store, editing/command_state.h).
void UndoSave();

// The Undo command: the newest level becomes the chain and the older ones move up. With no
// level left it does nothing. Has the sheet redrawn and raises UndoState: Undo stays enabled
// while a level is left.
void UndoRestore();

// A course that is new in a slot (created or read from a file): no undo levels, no selection,
// no insertion point and no click point of the sheet that used the slot before.
void SheetEditReset(int slot);
