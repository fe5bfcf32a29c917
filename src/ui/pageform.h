#pragma once
// The page setup dialog: paper, orientation, quality, pages, print scale, margins with their
// page sketch, the course's place on the page, and the header and footer with their previews.
// It edits the slot PageSheetNo and stores only at OK.
#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "picture/page_setup_tables.h"

class PictureBox;
class PictureView;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTimer;

class PAGEFORM : public QDialog {
public:
    explicit PAGEFORM(QWidget* parent = nullptr);
    ~PAGEFORM() override;

    QTabWidget* tabPaper = nullptr;
    // "ﾍﾟｰｼﾞ"
    QRadioButton* optPage[2] = {};
    PictureView* pctPort = nullptr;
    PictureView* pctRand = nullptr;
    QComboBox* cobPaperSize = nullptr;
    QLabel* lblPaperWidth = nullptr;
    QLabel* lblPaperHeight = nullptr;
    QFrame* pctWidth = nullptr;
    QFrame* pctHeight = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QScrollBar* spnWidth = nullptr;
    QScrollBar* spnHeight = nullptr;
    QComboBox* cobQuality = nullptr;
    QCheckBox* chkPage[2] = {};
    QComboBox* cobScale = nullptr;
    // "余白"
    QLineEdit* txtTop = nullptr;
    QLineEdit* txtUnder = nullptr;
    QLineEdit* txtLeft = nullptr;
    QLineEdit* txtRight = nullptr;
    QLineEdit* txtHeader = nullptr;
    QLineEdit* txtFooter = nullptr;
    QScrollBar* spnTop = nullptr;
    QScrollBar* spnUnder = nullptr;
    QScrollBar* spnLeft = nullptr;
    QScrollBar* spnright = nullptr;
    QScrollBar* spnHeader = nullptr;
    QScrollBar* spnFooter = nullptr;
    PictureView* pctBlank = nullptr;
    PictureView* pctPrintTest = nullptr;
    QRadioButton* optHposition[3] = {};
    QRadioButton* optVposition[3] = {};
    // "ﾍｯﾀﾞｰ/ﾌｯﾀｰ"
    PictureView* pctHtext = nullptr;
    PictureView* pctFtext = nullptr;
    QComboBox* cobHeader = nullptr;
    QComboBox* cobFooter = nullptr;
    QPushButton* cmdHeader = nullptr;
    QPushButton* cmdFooter = nullptr;
    // Below the tabs, and hidden.
    QPushButton* cmdPrinter = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblHeaderFooterSetOk = nullptr;
    QTimer* Timer1 = nullptr;

    // Entry k (from 1) the paper id or quality shown at list index k - 1; entry 0 holds 0.
    std::vector<int> PaperSizeList{0};
    std::vector<int> PrintQualityList{0};
    // Left, right, top, under, header, footer: the margin line highlighted in the sketch.
    std::array<bool, 6> BlankLineShown{};
    // The number box being typed in, from its focus to its leaving; none otherwise.
    QLineEdit* NumberBoxEditing = nullptr;
    // The sample's place in the sketch, twips.
    int SampleLeftTwips = 555;
    int SampleTopTwips = 555;

    void PapersizeFreeEnabledCheck();
    void SanplePosition();
    void PictureBlankPaint_00() { PictureBlankPaint(0); }
    void PictureBlankPaint_01() { PictureBlankPaint(1); }
    void PictureBlankPaint_02() { PictureBlankPaint(2); }
    void PictureBlankPaint_03() { PictureBlankPaint(3); }
    void PictureBlankPaint_04() { PictureBlankPaint(4); }
    void PictureBlankPaint_05() { PictureBlankPaint(5); }
    void PictureBlankPaint_06() { PictureBlankPaint(6); }
    // The header and footer previews.
    void pctHeaderPaint();
    void pctFooterPaint();
    void HeaderFooterPaint2cobListIndex();
    void HeaderFooterTextShow(const std::string& TempText, const std::string& TextPoistion, PictureBox& TempControl);

    void cobHeader_Click();
    void cobFooter_Click();
    void cmdHeader_Click();
    void cmdFooter_Click();
    void cmdPrinter_Click();
    void Timer1_Timer();
    void cmdOK_Click();
    void cmdCancel_Click();
    void done(int result) override;

    // A number box (0 txtWidth, 1 txtHeight, 2 txtTop, 3 txtUnder, 4 txtLeft, 5 txtRight,
    // 6 txtHeader, 7 txtFooter) gaining or losing the focus.
    void NumberBox_GotFocus(int box);
    void NumberBox_LostFocus(int box);

    PictureBox& BlankPicture() { return *blank_; }
    PictureBox& HeaderPicture() { return *htext_; }
    PictureBox& FooterPicture() { return *ftext_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct NumberBox {
        QLineEdit* txt = nullptr;
        QScrollBar* spn = nullptr;
        int blankMember = 0;   // the sketch member its focus draws, 0 for none
        int max = kNumberBoxMax;   // the largest number it holds
    };
    void PictureBlankPaint(int member);
    void BuildPageTab(QWidget* tab);
    void BuildBlankTab(QWidget* tab);
    void BuildHeaderFooterTab(QWidget* tab);
    NumberBox MakeNumberBox(QWidget* parent, const char* txtName, const char* spnName, int left, int top,
                            int blankMember, int max = kNumberBoxMax);
    void NumberBoxChange(int box);
    void NumberBoxEdited(int box);
    void NumberBoxSet(int box, double value);
    void FormLoad();
    int ChosenPaper() const;
    void HeaderFooterShowBand(bool header, int number);

    std::array<NumberBox, 8> boxes_{};
    std::unique_ptr<PictureBox> blank_, sample_, htext_, ftext_, port_, rand_;
};

// Opens the dialog modally for the slot PageSheetNo, as PageSetupMode says.
void PageFormShow();
