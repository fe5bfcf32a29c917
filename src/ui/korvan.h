#pragma once
// The main window: the multiple-document frame with its menus, the main tool bar, the size bar
// (scale and room boxes), the palette bar, the key bar, the parts-count bar, the status bar and
// the 500 ms timer that keeps the commands in step with the active sheet.
//
// The engine writes the state of the window's controls into Korvan() (platform/controls.h);
// the window shows that state and brings its widgets in step whenever it changes.
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ui/tool_dock.h"

class CHLDFORM;
struct SheetNotice;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

// While true the main timer gives the keyboard focus back to the key box.
extern bool KeyFocusReturn;
// Timer ticks since the focus was last returned.
extern int KeyFocusTicks;

class KORVAN : public QMainWindow {
public:
    KORVAN();
    ~KORVAN() override;

    QMdiArea* mdiArea = nullptr;
    // The top dock and its floating bars (ui/tool_dock.h): main commands, size bar, palette bar,
    // key bar, with their tool bars and labels; and the parts-count bar at the left edge.
    ToolDock* pctToolTop = nullptr;
    FloatingBar* pctMain = nullptr;
    FloatingBar* pctScale = nullptr;
    FloatingBar* pctJoint = nullptr;
    FloatingBar* pctKey = nullptr;
    QToolBar* tlbMain = nullptr;
    QToolBar* tlbEditMode = nullptr;
    QToolBar* tlbKey = nullptr;
    QLabel* lblScale = nullptr;
    QLabel* lblRoomWidth = nullptr;
    QLabel* lblRoomHeight = nullptr;
    QToolBar* pctPartsCount = nullptr;
    // Where the pointer was in the pressed control (twips) when the current bar drag began.
    int GrabOffsetX = 0;
    int GrabOffsetY = 0;
    // Drops the dragged bar Source at X, Y (dock twips), less the grab offset, and arranges.
    void ToolDrop(QWidget* source, float x, float y);
    // The inside of the palette bar and of the parts-count bar (the palette fills them).
    QWidget* pctJointArea = nullptr;
    QWidget* pctPartsCountArea = nullptr;
    QComboBox* cobScale = nullptr;
    QComboBox* cobRoomWidth = nullptr;
    QComboBox* cobRoomHeight = nullptr;
    QLineEdit* txtKey = nullptr;
    QTimer* Timer1 = nullptr;

    bool FirstActivation = true;
    bool ResizePending = false;

    // The menu entry of a name ("mnuNew", "mnuScale3") and the button of a tool bar key.
    QAction* MenuAction(const std::string& name) const;
    QAction* MainKey(const std::string& key) const;
    QAction* EditModeKey(const std::string& key) const;
    QAction* KeyBarKey(const std::string& key) const;
    QLabel* StatusPanel(const std::string& key) const;

    // Window events, also called as procedures.
    void Form_Activate();
    void Form_Unload();
    // Shows the window's first activation as soon as the window is active (or at once when the
    // platform activates no window).
    void RequestFirstActivation();

    // The command map.
    void MenuClick(const std::string& name);
    void tlbMain_ButtonClick(const std::string& key);
    // The steps every command that opens a modal dialog shares, then the dialog.
    void DialogCommand(const std::function<void()>& showDialog);
    // What the activation after a dialog carries out (StartAction).
    void StartActionRun();

    // Main timer, scale box, room boxes, scale menu.
    void Timer1_Timer();
    void cobScale_Click();
    void cobScale_Select(int index);
    void cobRoom_Click(bool width);
    void cobRoom_LostFocus(bool width);
    void cobRoom_Enter(bool width);
    void mnuScale_Click(int index);

    // Brings the widgets in step with Korvan().
    void ControlsRefresh();
    // Gives the tool bars their pictures.
    void ToolBarImageSet();
    // Moves the window onto the screen when the settings placed it off it.
    void BringOntoScreen();
    // Gives the window the place and state the settings hold (Korvan().Window, twips) and shows
    // or hides the main, size and key bars as they say (the palette bar is always shown); the
    // place is then brought onto the screen. Run once the settings have been read or made.
    void SettingsPlaceApply();
    // Before the window is first shown: widens its normal place to the widest shown bar, so
    // that no key stands behind a bar's extension button (the bars carry their pictures).
    void WidenForBars();
    // Writes the window's own place back into Korvan().Window (its normal place while it is
    // maximised or minimised) with its state, and the bars' shown state into the bar places,
    // for the settings file. A window that was never shown keeps the place it was given.
    void SettingsPlaceStore();

    // The window of the active sheet, or nullptr.
    CHLDFORM* ActiveSheetForm() const;
    // Lays out the active sheet window's pictures and scroll bars at their present sizes.
    void ActiveSheetLayoutNow();
    // After a step that may have changed the active sheet's room or scale: the sheet window
    // laid out anew and the course drawn again unless the picture already shows it whole at
    // that scale and size, so that no part of the course is left cut off or blank.
    void ActiveCourseFit();
    // True when the fit drew the active sheet's course while another window was active (the
    // room dialog's OK) and nothing has drawn on the picture since.
    bool CourseDrawnByFitAway() const;
    CHLDFORM* SheetFormOf(QMdiSubWindow* window) const;
    // Adds a sheet window to the frame.
    void SheetWindowAdd(CHLDFORM* form);

    // The frame's arrange operations.
    void CascadeSheets();
    void TileHorizontally();
    void TileVertically();
    void ArrangeIcons();

    // Twips of the screen in pixels.
    static int PxX(double twips);
    static int PxY(double twips);

    // No menu of the toolkit's own on the bars, the dock or the menu bar: the Options menu
    // alone shows and hides the bars, and keeps its ticks in step with them.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void MenusCreate();
    void ToolBarsCreate();
    void StatusBarCreate();
    void WorkSheetMenuRefresh();
    void FocusKeyBox();
    void PaletteAreasFit();
    void MdiActivated(QMdiSubWindow* window);
    // The main window's answer to the sheets' change notice.
    void SheetNoticeAnswer(const SheetNotice& notice);

    QMenu* windowMenu_ = nullptr;
    QAction* workSheetSeparator_ = nullptr;
    std::map<std::string, QAction*> menus_;
    std::map<std::string, QAction*> mainKeys_;
    std::map<std::string, QAction*> editKeys_;
    std::map<std::string, QAction*> keyKeys_;
    std::map<std::string, QLabel*> panels_;
    std::map<std::string, std::function<void()>> commands_;
    QWidget* mainWindowHandle_ = nullptr;
    // The slot and the picture's change count of the fit's drawing made while another window
    // was active; -1 when there is none the main window has not yet come back to.
    int fitDrawnSlot_ = -1;
    uint64_t fitDrawnChanges_ = 0;
    CHLDFORM* lastActive_ = nullptr;
    int scaleIndexShown_ = -1;
    bool refreshing_ = false;
    bool activating_ = false;
    bool scaleClicking_ = false;
    bool closing_ = false;
    int sheetListener_ = 0;
};

// The main window, made (hidden) on first use.
KORVAN* KorvanWindow();
bool KorvanExists();
// Deletes the main window and its sheets (tests).
void KorvanDestroy();

// The picture command: writes the active sheet as a picture data file, reads it back into the
// page picture and opens the picture window.
void PictureWindowOpen();
// The height of a sheet window's title bar: the step between sheets that cascade.
int SheetTitleBarHeight(const QMdiSubWindow* window);
// The group-parts bar has no function.
void tlbToolSeting();
