/*
 * Builds three fixed-size dialogs and runs them modally from the stack. The circuit choice and the
 * icon size reach the rest of the program through globals; the show functions drop the dialog
 * result. The size dialog writes its global live while the slider moves and puts the old value
 * back on closing unless OK was pressed. Whichever way one of these dialogs closes, DialogUnload
 * runs afterwards and sets KeyFocusReturn.
 */
#include "ui/dialogs_small.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>

#include <cmath>

#include "document/settings.h"
#include "sheet/sheets.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "ui/dialog_exec.h"
#include "ui/fastform.h"
#include "ui/korvan.h"
#include "ui/palette.h"
#include "ui/twips.h"
#include "view/icons.h"
#include "platform/screen.h"

namespace {


// The unload handling every dialog of the main window shares.
void DialogUnload() { KeyFocusReturn = true; }

}  // namespace

// ---------------------------------------------------------------------------------------------

CIRCUIT::CIRCUIT(QWidget* parent) : QDialog(parent) {
    DialogFixedForm(*this, "CIRCUIT", QString::fromUtf8("ｻｰｷｯﾄ ﾀｲﾌﾟ 選択"), 3900, 1560);
    auto* frame = new QGroupBox(this);
    frame->setGeometry(TwipsRect(120, 60, 3660, 900));
    const char* captions[2] = {"ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ", "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ"};
    for (int i = 0; i < 2; ++i) {
        optCircuit[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        optCircuit[i]->setObjectName(QString("optCircuit%1").arg(i));
        optCircuit[i]->setGeometry(TwipsRect(180, 150 + i * 360, 3300, 300));
    }
    // The Jr circuit is chosen whenever the dialog opens.
    optCircuit[0]->setChecked(true);
    cmdOK = FormButton(this, "OK", "cmdOK", TwipsRect(1320, 1050, 1140, 375));
    cmdOK->setDefault(true);
    cmdCancel = FormButton(this, "Cancel", "cmdCancel", TwipsRect(2580, 1050, 1140, 375));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    CentreOnScreen(*this);
}

// Leaves the answer in two globals: ActiveCircuit becomes 6 for the first option and 1 for the
// second, and StartAction 1 tells that a choice was made. Both are set before the dialog ends, so
// they are valid once DialogExec returns.
void CIRCUIT::cmdOK_Click() {
    ActiveCircuit = optCircuit[0]->isChecked() ? 6 : 1;
    StartAction = 1;
    // The base class is called directly, so the override below is not entered and DialogUnload
    // runs once.
    QDialog::done(Accepted);
    DialogUnload();
}

// Leaves ActiveCircuit as it was; StartAction 0 alone marks the cancel.
void CIRCUIT::cmdCancel_Click() {
    StartAction = 0;
    // This must stay the base class call: the override sends Rejected back to this method, so a
    // virtual call would recurse without end.
    QDialog::done(Rejected);
    DialogUnload();
}

void CIRCUIT::done(int result) {
    // Esc and the frame close as Cancel does.
    if (result == Rejected) {
        cmdCancel_Click();
        return;
    }
    QDialog::done(result);
    DialogUnload();
}

// ---------------------------------------------------------------------------------------------

ButtonSize::ButtonSize(QWidget* parent) : QDialog(parent) {
    DialogFixedForm(*this, "ButtonSize", QString::fromUtf8("ｱｲｺﾝ ｻｲｽﾞ 設定"), 4800, 2160);

    // Created before the view, which is handed a plain pointer to it; the dialog keeps the
    // ownership.
    sample_ = std::make_unique<PictureBox>(20, 20);
    sample_->SetBackColor(0xC0C0C0);

    sldButton = new QSlider(Qt::Horizontal, this);
    sldButton->setObjectName("sldButton");
    sldButton->setRange(300, 600);
    sldButton->setGeometry(TwipsRect(420, 1320, 2400, 300));
    cmdDown = FormButton(this, "<", "cmdDown", TwipsRect(60, 1320, 300, 300));
    cmdRight = FormButton(this, ">", "cmdRight", TwipsRect(2880, 1320, 300, 300));

    pnlPartsButton = new QFrame(this);
    pnlPartsButton->setObjectName("pnlPartsButton");
    pnlPartsButton->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlParts = new PictureView(sample_.get(), pnlPartsButton);
    pnlParts->setObjectName("pnlParts");

    lblButton = new QLabel(this);
    lblButton->setObjectName("lblButton");
    lblButton->setGeometry(TwipsRect(1620, 120, 1560, 900));
    lblButton->setFrameShape(QFrame::Box);
    lblButton->setAlignment(Qt::AlignCenter);
    lblButton->setAutoFillBackground(true);
    QPalette pal = lblButton->palette();
    pal.setColor(QPalette::Window, Qt::white);
    lblButton->setPalette(pal);
    lblButton->setFont(MakeFont("Times New Roman", 9, true));

    cmdOk = FormButton(this, "OK", "cmdOk", TwipsRect(3420, 240, 1140, 375));
    cmdOk->setDefault(true);
    cmdCancel = FormButton(this, "Cancel", "cmdCancel", TwipsRect(3420, 720, 1140, 375));

    // While loading_ is set, the setValue call further down must not count as a change by the
    // user: it would store the size and draw the sample too early.
    connect(sldButton, &QSlider::valueChanged, this, [this] {
        if (!loading_) IconSizeChange();
    });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
    connect(cmdRight, &QPushButton::clicked, this, [this] { cmdRight_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    // Load: the size at opening, the slider, the sample laid out (not drawn, not stored).
    okFlag_ = false;
    // Keeps the size as it was found, before the slider limits it to 300..600, so that Cancel
    // restores exactly that value.
    sizeAtOpen_ = PartsButtonSize;
    sldButton->setValue(PartsButtonSize);
    SampleLayout(sldButton->value());
    loading_ = false;
    CentreOnScreen(*this);
}

// Members are destroyed before the QWidget base deletes the child widgets, so the view would
// outlive sample_. Detaching the picture first leaves it no dangling pointer.
ButtonSize::~ButtonSize() { pnlParts->SetPicture(nullptr); }

// Fits the raised frame, the picture view, the bitmap and the label to an icon edge of v twips.
// The frame is 120 twips larger than the icon, which leaves a border of 60 on each side. Resizing
// does not draw: callers that need the icon call PartIconDraw afterwards.
void ButtonSize::SampleLayout(int v) {
    pnlPartsButton->setGeometry(TwipsRect(540, 180, v + 120, v + 120));
    const int edge = TwipsToPixels(v, ScreenTwipsX);
    pnlParts->setGeometry(TwipsToPixels(60, ScreenTwipsX), TwipsToPixels(60, ScreenTwipsY), edge, TwipsToPixels(v, ScreenTwipsY));
    // At least one pixel each way, so that a coarse screen scale cannot ask for an empty bitmap.
    sample_->Resize(std::max(1, edge), std::max(1, TwipsToPixels(v, ScreenTwipsY)));
    // Whole pixels, rounded down: at 15 twips per pixel, 300 twips give 20 and 310 give 20 as
    // well. The divisor is held at 1 or more against a division by zero.
    ButtonText = std::to_string(static_cast<int>(std::floor(static_cast<double>(v) / std::max(1, ScreenTwipsX)))) +
                 " Pixel\r" + std::to_string(v) + " Twips";
    // ButtonText keeps its carriage return; the label gets a line feed, which Qt shows as a line
    // break.
    QString shown = QString::fromStdString(ButtonText);
    shown.replace('\r', '\n');
    lblButton->setText(shown);
}

void ButtonSize::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The constructor has only sized the sample, so the first drawing happens here.
    PartIconDraw(*sample_, 613);
}

// The common step of the slider and both arrow buttons. The bitmap is resized before the icon is
// drawn into it, and PartsButtonSize changes at once, before OK.
void ButtonSize::IconSizeChange() {
    const int v = sldButton->value();
    SampleLayout(v);
    PartsButtonSize = v;
    PartIconDraw(*sample_, 613);
}

void ButtonSize::cmdDown_Click() {
    if (sldButton->value() > 300) {
        // Without the blocker, valueChanged would run IconSizeChange and the call below would run
        // it a second time. At the lower limit of 300 the value stays and the sample is merely
        // refreshed.
        const QSignalBlocker block(sldButton);
        sldButton->setValue(sldButton->value() - 1);
    }
    IconSizeChange();
}

// The mirror of cmdDown_Click: one twip up, stopping at 600.
void ButtonSize::cmdRight_Click() {
    if (sldButton->value() < 600) {
        const QSignalBlocker block(sldButton);
        sldButton->setValue(sldButton->value() + 1);
    }
    IconSizeChange();
}

void ButtonSize::cmdOk_Click() {
    // Must be set before accept(), because done() reads it to decide whether the old size comes
    // back.
    okFlag_ = true;
    PartsButtonSize = sldButton->value();
    ButtonSizeLayout();
    PartIconDraw(*sample_, 613);
    accept();
}

void ButtonSize::done(int result) {
    // The live changes are taken back unless OK stored them.
    if (!okFlag_) PartsButtonSize = sizeAtOpen_;
    QDialog::done(result);
    DialogUnload();
}

// ---------------------------------------------------------------------------------------------

KORVANVR::KORVANVR(QWidget* parent) : QDialog(parent) {
    setObjectName("KORVANVR");
    setWindowTitle(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
    DialogFixedFrame(*this);
    pctTitle = new QLabel(this);
    pctTitle->setObjectName("pctTitle");
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    // The layout takes the title picture box at its size of 5310 by 3060 twips.
    const int tw = TwipsToPixels(5310, ScreenTwipsX);
    const int th = TwipsToPixels(3060, ScreenTwipsY);
    const int bw = TwipsToPixels(1140, ScreenTwipsX);
    const int bh = TwipsToPixels(375, ScreenTwipsY);
    pctTitle->setGeometry(TwipsToPixels(60, ScreenTwipsX), TwipsToPixels(60, ScreenTwipsY), tw, th);
    // The window is sized from the picture, with a margin of 60 twips on each side. At 15 twips
    // per pixel the picture is 354 by 204 pixels, which makes the window 354 + 8 = 362 wide and
    // 204 + 4 + 25 + 8 = 241 high.
    const int width = tw + TwipsToPixels(120, ScreenTwipsX);
    const int height = th + TwipsToPixels(60, ScreenTwipsY) + bh + TwipsToPixels(120, ScreenTwipsY);
    setFixedSize(width, height);
    // In the same example the button stands at x = (362 - 76) / 2 = 143 and y = 212, ending 4
    // pixels above the lower edge.
    cmdOK->setGeometry((width - bw) / 2, th + TwipsToPixels(120, ScreenTwipsY), bw, bh);
    CentreOnScreen(*this);
    pctTitle->setPixmap(QPixmap::fromImage(TitlePicture()));
}

void KORVANVR::done(int result) {
    QDialog::done(result);
    DialogUnload();
}

// ---------------------------------------------------------------------------------------------

void CircuitDialogShow() {
    CIRCUIT dialog;
    DialogExec(dialog);
}

void IconSizeDialogShow() {
    ButtonSize dialog;
    DialogExec(dialog);
}

void VersionDialogShow() {
    KORVANVR dialog;
    DialogExec(dialog);
}
