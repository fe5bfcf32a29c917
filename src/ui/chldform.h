#pragma once
// The sheet window: one open course in a child window of the main window, with its rulers, the
// course picture, scroll bars, the tier tab strip and two timers.
#include <QMdiSubWindow>

#include <array>

#include "sheet/sheets.h"

class PictureView;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

class CHLDFORM : public QMdiSubWindow {
public:
    explicit CHLDFORM(int slot);
    ~CHLDFORM() override;

    // The slot number, kept as text in a hidden label.
    QLabel* lblNumber = nullptr;
    int Slot() const;

    QWidget* area = nullptr;          // the inside of the window
    QFrame* pctCorner = nullptr;
    PictureView* pctWidth = nullptr;
    PictureView* pctHeight = nullptr;
    PictureView* pctCourse = nullptr;
    QScrollBar* hsCourse = nullptr;
    QScrollBar* vsCourse = nullptr;
    QFrame* pctEnd = nullptr;
    PictureView* pctTag = nullptr;
    QPushButton* cmbLeft = nullptr;
    QPushButton* cmbRight = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    bool LayoutPending = false;

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // The close question for this window's slot alone; true to keep the window.
    bool Form_QueryUnload();
    // Empties and frees the slot and closes the window, asking nothing.
    void Form_Unload();
    void Timer1_Timer();
    void Timer2_Timer();
    void ScrollBarSeting();
    void hsCourse_Change();
    void vsCourse_Change();
    // A press on the course picture, x and y in its pixels, button 1 left, 2 right.
    void pctCourse_MouseDown(int button, int x, int y);
    // A press on the tier tab strip at x pixels.
    void pctTag_MouseDown(int x);
    void cmbLeft_Click();
    void cmbRight_Click();
    // The caption from the sheet's table.
    void CaptionRefresh();
    // Places the tier strip's scroll buttons as the strip's drawing left them.
    void TabButtonsRefresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Place(QWidget* w, double left, double top, double width, double height);
    bool unloaded_ = false;
};

// The window of each slot, nullptr while a slot has none. The sheet table holds data only; the
// windows are the main window's to know.
extern std::array<CHLDFORM*, kSheetSlots> SheetForms;

// Makes the window of a slot (caption and slot number from the tables) and shows it in the
// main window; its activation runs.
void SheetWindowOpen(int slot);
