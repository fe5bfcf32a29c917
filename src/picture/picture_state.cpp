/*
 * Holds the one picture-window state and the page picture for the whole program, and passes
 * notifications to whatever handlers are installed. Outside code reaches the state through
 * PictureWindow(), which presses the default keys on first access. Without a handler, notifying
 * and loading do nothing.
 */
#include "picture/picture_state.h"

#include <memory>
#include <string>

#include "picture/picture_window.h"
#include "platform/picture.h"

float PreviewZoom = 1;
float PrintScale = 1;
int ViewColor = 0;

namespace {
PictureWindowState& State() {
    static PictureWindowState state;
    return state;
}
void DefaultKeys(PictureWindowState& s) {
    s.tlbPaint.Buttons("Color1").Value = 1;
    s.tlbPaint.Buttons("Color2").Value = 0;
    PositionKeysSet("L", 0);
    PositionKeysSet("T", 0);
    s.tlbPaint.Buttons("Header").Value = 1;
    s.tlbPaint.Buttons("Footer").Value = 1;
}
}  // namespace

PictureWindowState& PictureWindow() {
    static bool keysSet = false;
    if (!keysSet) {
        // Raised before the defaults are set, so that a call back into this function from there
        // would not start them again.
        keysSet = true;
        DefaultKeys(State());
    }
    return State();
}

PictureBox& PagePicture() {
    static std::unique_ptr<PictureBox> picture = std::make_unique<PictureBox>(1, 1);
    return *picture;
}

void PictureWindowChanged() {
    if (State().ChangedHandler) State().ChangedHandler();
}

void PictureWindowLoad() {
    if (State().LoadHandler) State().LoadHandler();
}

void PositionKeysSet(const char* group, int value) {
    if (value < 0 || value > 2) return;
    // Uses State() directly, because DefaultKeys calls this while PictureWindow() is still setting
    // up.
    for (int i = 0; i <= 2; ++i) State().tlbPaint.Buttons(std::string(group) + std::to_string(i)).Value = i == value ? 1 : 0;
}

void ColorKeysSet(int viewColor) {
    PictureWindow().tlbPaint.Buttons("Color1").Value = viewColor == 0 ? 1 : 0;
    PictureWindow().tlbPaint.Buttons("Color2").Value = viewColor == 0 ? 0 : 1;
}

void PictureWindowStateReset() {
    PictureWindowState& s = PictureWindow();
    // A fresh bar also drops keys that were created by name. The installed handlers and the page
    // picture are left alone.
    s.tlbPaint = ToolBarState{};
    DefaultKeys(s);
    s.MarginBoxesVisible = false;
    s.FirstLayout = true;
    s.PageTooLarge = false;
}
