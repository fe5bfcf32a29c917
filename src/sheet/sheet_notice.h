#pragma once
// The change notice of the sheets: the editing commands and the document steps say which slot
// changed and what, and the layers above answer (the view redraws, the windows bring their
// captions and commands in step). The layers below never call a window; they raise a notice.
// A plain list of callbacks, no Qt here.
#include <functional>

enum class SheetChange {
    Chain,       // the chain changed: the course wants redrawing
    Palette,     // the palette is to follow the chain (the next part fits the course's end)
    Scale,       // the room or the scale changed: the course picture and the rulers are sized anew
    Read,        // a document was read into the slot: the part pictures follow its circuit
    Caption,     // the sheet's caption changed
    UndoState,   // the undo store changed
    Opened,      // the slot holds a new sheet: it wants a window
    Closed,      // the slot was freed
    Saving,      // the sheet is about to be written: what the windows hold for it goes into it
};

struct SheetNotice {
    int slot = 0;
    SheetChange what = SheetChange::Chain;
    // For Chain: whether the redraw screens the tiers other than the chosen one.
    bool screened = true;
};

using SheetListener = std::function<void(const SheetNotice&)>;

// Adds a listener; the key it gives takes it off again. Listeners hear every notice in the
// order they were added.
int SheetListen(SheetListener listener);
void SheetUnlisten(int key);

// Tells every listener.
void SheetNotify(int slot, SheetChange what, bool screened = true);
