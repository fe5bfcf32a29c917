#pragma once
// The top dock pctToolTop of the main window and its four floating bars: the main bar pctMain
// (tlbMain), the size bar pctScale (scale and room boxes), the palette bar pctJoint (remove
// button, palette, tlbEditMode) and the key bar pctKey (tlbKey, txtKey). The dock and every bar
// are picture boxes on retained picture surfaces, so the etched frames and grips that
// ToolFrameDraw puts on them never vanish when the window is covered. No layout manager
// places the bars: only the arrangement (ToolBarArrange) does, from the places the main window
// keeps for them in twips (Korvan().pctMain ... pctKey).
#include <QPointer>

#include "platform/picture.h"
#include "platform/picture_view.h"

class KORVAN;
class QToolBar;

// A borderless picture box of back colour &H00C0C0C0 that carries a bar's controls.
class FloatingBar : public PictureView {
public:
    FloatingBar(const char* name, QWidget* parent);
    ~FloatingBar() override;
    // The bar's size in pixels (its picture follows).
    void SetSize(int widthPixels, int heightPixels);
    PictureBox Surface;
};

// The dock: across the whole width of the main window, as high as its rows of bars.
class ToolDock : public PictureView {
public:
    explicit ToolDock(QWidget* parent);
    ~ToolDock() override;
    PictureBox Surface;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Builds the dock in the main window's top edge, the four bars in it and moves the window's
// bar controls (made by the window beforehand, without a parent) onto their bars at the places
// of the design. Run once, while the window is made.
void ToolDockCreate(KORVAN* window);
// Gives the bars the sizes their controls need (after the tool-bar pictures changed, say) and
// tells the palette how wide the edit-mode tool bar is.
void ToolDockFit(KORVAN* window);
// The least width of the main window (pixels) that holds each shown bar alone in its row, with
// the dock's margin before it and its frame after it: the arrangement breaks rows to fit the
// dock, but a bar wider than the dock would still run past the window and hide its end.
int BarsLeastWindowWidth(const KORVAN* window);
// Shows or hides the bars as the main window's bar places say (the palette bar always shown)
// and puts them at those places.
void ToolDockSync(KORVAN* window);

// The clearing of the dock, its two top lines, the etched ring around each shown bar and the
// grip inside it, in grey &H808080 and white &HFFFFFF.
void ToolFrameDraw();
