#pragma once
// The append, the system's main editing road, the room check of the chain, and the progress
// display of the long edits.
#include <string>

// Appends the pending part (PlaceKind, PlaceDirection) after the last part of the active sheet
// and has it redrawn; then refreshes the Paste state and has the palette follow. A full chain is
// not changed.
void PartsAdd(bool screening);

// True when the active sheet's chain can take `added` more parts (at most 1001 in all).
// Otherwise it says so in a message box and gives False: the caller changes nothing, saves no
// undo level and marks nothing changed.
bool PartsRoomCheck(int added);

// The editing road of the palette buttons and the key entry, once PlaceKind and PlaceDirection
// are set: checks the room, saves an undo level, inserts (Insert mode) or appends, and marks the
// sheet changed. Nothing happens when the chain is full.
void PartsEnter();

// Progress display of the long edits: the hourglass pointer and the text in the panel "INFO".
// With letEventsRun the pending events run once, user input excluded, so that the text shows
// while no click or key can reach the half-done edit.
void ProgressShow(const std::string& text, bool letEventsRun);
// Empties the panel "INFO" and restores the default pointer.
void ProgressEnd();

// The message of the capacity check.
inline constexpr const char* kChainFullMessage =
    "パーツの数が上限の1001個を超えるため、この操作はできません。";
