#pragma once
// The picture window: one sheet's course on its printer page, zoomed, scrolled, printed at
// another scale, placed on the page, shown with header and footer in the screen or the print
// colours; saved as a bitmap or copied; the pictures of the run in its history box and Window
// menu; its four margins in boxes on the page's edges; its three bars dragged about its strip.
#include <QMainWindow>
#include <QPointer>

#include <map>
#include <string>

#include "app/view_bar_arrange.h"
#include "print/course_print.h"
#include "sheet/sheets.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRubberBand;
class QScrollBar;
class QTimer;
class QToolBar;
class PictureView;

class PICFORM : public QMainWindow, public PrintProgress {
    Q_OBJECT
public:
    explicit PICFORM(QWidget* parent = nullptr);
    ~PICFORM() override;

    // The commands, as the menu items and the keys run them.
    void MenuClick(const std::string& name);
    void tbView_ButtonClick(const std::string& key);
    void tlbPaint_ButtonClick(const std::string& key);
    void Form_Activate();
    void Timer1_Timer();

    void PictureScrollLayout();
    void PaperCenter();
    void PreviewZoomStep(int direction);
    void PrintScaleStep(int direction);
    void PositionButtonsSet();
    void PictureSave();
    void DrawPage();
    // The page drawn unless the page picture already shows it as it stands (the layout steps).
    void DrawPageWhenChanged();

    // The floating bars.
    void ViewToolBarArrange();
    void ViewToolFrameDraw();
    void ViewBarDrop(int bar, float x, float y);
    // A drop of the dragged bar on a control at a point of that control (pixels): only the
    // strip, the bars and their controls take it.
    void ViewBarDropOn(int bar, QWidget* receiver, const QPoint& at);
    QWidget* BarBox(int bar) const;
    ViewBars Bars() const { return bars_; }
    float StripHeight() const { return stripHeight_; }
    int BarGrabX = 0, BarGrabY = 0;

    // The margin boxes.
    void MarginBoxesShow(bool visible);
    void MarginControlsShow();

    // The progress strip of the print job.
    void SetValue(float percent) override;
    void Hide() override;
    void LetEventsRun() override;

    // Controls, by their names.
    QMenu *mnuFile = nullptr, *mnuEitor = nullptr, *mnuView = nullptr, *mnuEdit = nullptr, *mnuWinpdw = nullptr,
          *mnuHelp = nullptr, *mnuToolBar = nullptr;
    std::map<std::string, QAction*> menus;   // every item by its name
    std::vector<QAction*> mnuW;
    QWidget* pctViewToolBarTemp = nullptr;
    QWidget *pctView = nullptr, *pctPaint = nullptr, *pctList = nullptr;
    QToolBar *tbView = nullptr, *tlbPaint = nullptr;
    std::map<std::string, QAction*> tbKeys, paintKeys;
    QActionGroup *colorGroup = nullptr, *hGroup = nullptr, *vGroup = nullptr;
    QLabel* lblList = nullptr;
    QComboBox* cobList = nullptr;
    QListWidget* lstList = nullptr;
    PictureView* pctPaper = nullptr;
    QWidget *pctVS = nullptr, *pctHS = nullptr;
    QScrollBar *vsView = nullptr, *hsView = nullptr;
    QWidget* pctUnderBar = nullptr;
    QLabel* stbInfo = nullptr;   // the status bar's one panel, "INFO"
    QWidget* pctPrintNow = nullptr;
    QProgressBar* prbAction = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel *lblAction = nullptr, *lblWork = nullptr, *lblCounter = nullptr;
    QTimer* Timer1 = nullptr;
    struct MarginBox {
        QWidget* box = nullptr;
        QLabel* label = nullptr;
        QLineEdit* text = nullptr;
        QScrollBar* spin = nullptr;
        float Sheet::*margin = nullptr;
    };
    MarginBox pctSpaceTop, pctSpaceUnder, pctSpaceLeft, pctSpaceRight;
    // The box being typed in, from its GotFocus to its LostFocus (a moment in another window
    // does not end it); none otherwise.
    MarginBox* MarginBoxFocus = nullptr;
    bool ResizePending = false;

    // The inner width and height of the window, the strip's height, in twips.
    double InnerWidth() const;
    double InnerHeight() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildBars();
    void BuildBody();
    void BuildMarginBoxes();
    void Form_Load();
    void ShowState();   // the controls in step with the keys and the history
    void PlaceAligned();
    void StatusFontFit();   // the status panel's font, smaller when the widest status text needs it
    void ViewBarsApply();
    MarginBox* Boxes(int i);
    void MarginGotFocus(MarginBox& b);
    void MarginChange(MarginBox& b);
    void MarginEdited(MarginBox& b);
    void MarginTextSet(MarginBox& b, double millimetres);   // a text of the program, never cut
    void MarginLostFocus(MarginBox& b);
    void ScrollChanged();

    ViewBars bars_{};
    float stripHeight_ = kViewStripDesignHeight;
    bool showing_ = false;   // the controls being set from the state: their signals are not commands
    // The drag of a bar.
    QRubberBand* outline_ = nullptr;
    int dragBar_ = -1;
    QPoint grabInBar_;
};

// The open picture window (nullptr when none).
PICFORM* PictureForm();
// The window's close steps, when it is open (leaving the program runs them first).
void PictureFormClose();
