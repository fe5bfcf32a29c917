#pragma once
// The widgets of the palette bar (the remove button and the twelve palette buttons, 3-D panels
// holding a picture each) and of the parts-count bar (an icon and a count per part kind, with
// a scroll bar). They show the plain state of ui/palette.h and hand the mouse to its handlers.
#include <QFrame>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/palette.h"

class PictureView;
class QScrollBar;

// A 3-D panel: a grey frame whose outer bevel is flat, inset or raised.
class PalettePanel : public QFrame {
public:
    explicit PalettePanel(QWidget* parent = nullptr);
    void SetBevel(int bevel);
    int Bevel() const { return bevel_; }

    std::function<void()> Down;
    std::function<void()> Up;
    std::function<void()> Move;
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int bevel_ = -1;
    bool pressed_ = false;
};

// The inside of the palette bar pctJoint: the remove button pnlReMove with its picture
// pctRemove, and the palette buttons pnlPartsButton(0..11) with their pictures pnlParts.
class PaletteBar : public QWidget {
public:
    explicit PaletteBar(QWidget* parent = nullptr);
    // Brings the widgets in step with Palette().
    void Sync();

    PalettePanel* pnlReMove = nullptr;
    PictureView* pctRemove = nullptr;
    std::array<PalettePanel*, kPaletteSlots> pnlPartsButton{};
    std::array<PictureView*, kPaletteSlots> pnlParts{};

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The inside of the parts-count bar pctPartsCount: icon pictures pctPartsList(0..9), count
// pictures pctPartsListText(0..9) and the scroll bar vsPartsList.
class PartsCountBar : public QWidget {
public:
    explicit PartsCountBar(QWidget* parent = nullptr);
    void Sync();

    std::array<PictureView*, kPartsListRows> pctPartsList{};
    std::array<PictureView*, kPartsListRows> pctPartsListText{};
    QScrollBar* vsPartsList = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool syncing_ = false;
};

// Puts the two bars into the main window's palette area and parts-count area (each filled
// edge to edge) and lets every change of Palette() reach them. Returns the bars.
struct PaletteBars {
    PaletteBar* joint = nullptr;
    PartsCountBar* count = nullptr;
};
PaletteBars PaletteBarsAttach(QWidget* jointArea, QWidget* partsCountArea);

// Pixels of a length in twips on the screen.
int PaletteTwipsToPixelsX(int twips);
int PaletteTwipsToPixelsY(int twips);
