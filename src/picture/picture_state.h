#pragma once
// What the page picture side keeps of the picture window without being a window: the page
// picture itself (the picture box pctPaper shows), the keys of its position bar tlbPaint that
// the render and the readers follow, and whether the margin boxes are shown. The picture window
// shows this state and keeps it in step with its controls; the engine writes it and calls
// Changed().
#include <functional>

#include "platform/controls.h"

class PictureBox;

struct PictureWindowState {
    // The position bar's keys: "Color1" / "Color2" (screen or print colours), "L0".."L2" and
    // "T0".."T2" (the course's place across and down), "Header" and "Footer" (shown on screen).
    ToolBarState tlbPaint;
    // The margin boxes (pctSpaceTop and the three others) are shown: the guides are drawn.
    bool MarginBoxesVisible = false;
    // The window is still in its first layout (no scroll-bar layout yet).
    bool FirstLayout = true;
    // The page picture could not be made at the page's size: nothing is drawn on it.
    bool PageTooLarge = false;

    // Installed by the picture window: brings its controls in step with this state and the
    // history, and lays its scroll bars out for the page picture (PictureScrollLayout).
    std::function<void()> ChangedHandler;
    std::function<void()> ScrollLayoutHandler;
    // Installed by the program's windows for the whole run: loads the picture window when it is
    // not loaded, as the first use of its controls does.
    std::function<void()> LoadHandler;
};

PictureWindowState& PictureWindow();
// The page picture, slot 10's page as the picture window shows it (made on first use).
PictureBox& PagePicture();
// Tells the picture window that the state or the history changed.
void PictureWindowChanged();
// The first use of the picture window's controls: loads the window when it is not loaded (with
// no window installed, nothing).
void PictureWindowLoad();

// Presses one key of a group of three ("L", "T") and raises the other two; another value leaves
// the three as they are.
void PositionKeysSet(const char* group, int value);
// Presses "Color2" when viewColor is not 0, else "Color1", and raises the other.
void ColorKeysSet(int viewColor);
// Puts the state back to its start (tests).
void PictureWindowStateReset();
