/*
 * Edits the sheet ground and the part colours, one set for the screen and one for printing. The
 * dialog fills a working copy from the colour table when it is built; typed numbers change only
 * that copy, while the picker buttons and OK write it whole into the table. PartsTempPaint brings
 * boxes and swatches in step with the working copy but draws the sample from the table. OK then
 * saves the colour file and renews the palette and the grounds of the open sheets.
 */
#include "ui/coloropt.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "catalogue/part_size.h"
#include "catalogue/record.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "platform/screen.h"
#include "sheet/sheets.h"
#include "view/sheet_view.h"
#include "ui/dialog_commands.h"
#include "ui/dialog_exec.h"
#include "ui/palette.h"
#include "ui/twips.h"
#include "view/draw_frame.h"

namespace {

// ChosenGroup reads the first and the fourth character of an entry, so the letter and the digit
// must keep their places; the rest is only shown.
const char* const kPartEntries[] = {
    "J_01 : ｽﾄﾚｰﾄ (ｼﾞｭﾆｱ)", "J_02 : ｶｰﾌﾞ (ｼﾞｭﾆｱ)", "J_03 : 立体 (ｼﾞｭﾆｱ)", "J_05 : ｳｪｰﾌﾞ (ｼﾞｭﾆｱ)",
    "J_06 : ﾊﾞﾝｸ (ｼﾞｭﾆｱ)",  "O_01 : ｽﾄﾚｰﾄ (ｵｰﾊﾞﾙ)", "O_02 : ｶｰﾌﾞ (ｵｰﾊﾞﾙ)", "O_03 : 立体 (ｵｰﾊﾞﾙ)",
    "O_04 : ﾙｰﾌﾟ (ｵｰﾊﾞﾙ)",  "O_05 : ｳｪｰﾌﾞ (ｵｰﾊﾞﾙ)", "O_06 : ﾊﾞﾝｸ (ｵｰﾊﾞﾙ)"};

// At this scale the sample, 3525 twips wide, shows about 3525 / 576 / 0.04 = 153 cm of course.
constexpr double kSampleScale = 0.04;

// One colour frame: its text box, its swatch and its "..." button.
QGroupBox* ColorFrame(QWidget* parent, const char* caption, const char* name, int top, QLineEdit*& box,
                      const char* boxName, QLabel*& swatch, const char* swatchName, QPushButton*& button,
                      const char* buttonName) {
    // Box, swatch and button are children of the frame, so hiding the frame hides all three. The
    // pointers go back through the reference parameters into the dialog's members.
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(name);
    frame->setGeometry(TwipsRect(3780, top, 2910, 750));
    box = FormTextBox(frame, boxName, 120, 300, 1560, 330);
    swatch = FormLabel(frame, "", swatchName, 1740, 300, 600, 330, true);
    button = FormButton(frame, "...", buttonName, TwipsRect(2400, 285, 390, 360));
    return frame;
}

}  // namespace

COLOROPT::COLOROPT(QWidget* parent) : OptionDialog("COLOROPT", "ﾊﾟｰﾂ色の設定", 6810, 4200, parent) {
    cobType = new QComboBox(this);
    cobType->setObjectName("cobType");
    cobType->setGeometry(TwipsRect(120, 120, 1200, 330));
    cobParts = new QComboBox(this);
    cobParts->setObjectName("cobParts");
    cobParts->setGeometry(TwipsRect(1380, 120, 2265, 330));
    // Made before the view that shows it, since the view is handed its bare pointer.
    sample_ = std::make_unique<PictureBox>(TwipsToPixels(3525, ScreenTwipsX), TwipsToPixels(3525, ScreenTwipsY));
    pctParts = new PictureView(sample_.get(), this);
    pctParts->setObjectName("pctParts");
    pctParts->setGeometry(TwipsRect(120, 540, 3525, 3525));
    frmBack = ColorFrame(this, "ｼｰﾄ下地色", "frmBack", 60, txtBack, "txtBack", lblBack, "lblBack", cmdBacK, "cmdBacK");
    frmBorder = ColorFrame(this, "ﾎﾟｰﾀﾞｰ色", "frmBorder", 840, txtBorder, "txtBorder", lblBorder, "lblBorder", cmdBorDer,
                           "cmdBorDer");
    frmParts1 = ColorFrame(this, "ﾊﾟｰﾂ色 1", "frmParts1", 1620, txtParts1, "txtParts1", lblParts1, "lblParts1",
                           cmdParts1, "cmdParts1");
    frmParts2 = ColorFrame(this, "ﾊｰﾂ色 2", "frmParts2", 2400, txtParts2, "txtParts2", lblParts2, "lblParts2",
                           cmdParts2, "cmdParts2");
    OkCancelPlace(4260, 3720, 5520, 3720);

    // The boxes' events: the whole text chosen on focus; Enter and leaving take the colour.
    struct Box { QLineEdit* box; void (COLOROPT::*refresh)(); };
    const Box boxes[] = {{txtBack, &COLOROPT::BackColorRefresh},
                         {txtBorder, &COLOROPT::BorderColorRefresh},
                         {txtParts1, &COLOROPT::Parts1ColorRefresh},
                         {txtParts2, &COLOROPT::Parts2ColorRefresh}};
    for (const Box& b : boxes) {
        auto* events = new BoxEvents(b.box);
        // Copied out of the loop's entry, because the handlers below outlive the local table.
        QLineEdit* box = b.box;
        auto refresh = b.refresh;
        events->GotFocus = [box] { TextSelectAll(*box); };
        // After a refused number the box keeps the text the refusal gave it.
        events->EnterKey = [this, refresh] {
            (this->*refresh)();
            if (!refused_) PartsTempPaint();
        };
        events->LostFocus = [this, refresh] {
            // The refusal's message box takes the focus away, which would start a second refusal
            // from inside the first; refreshing_ stops that. Focus lost while the dialog is hidden
            // takes no colour either.
            if (refreshing_ || !isVisible()) return;
            (this->*refresh)();
            if (!refused_) PartsTempPaint();
        };
        if (box == txtBack) events->MouseDown = [this] { PartsTempPaint(); };
    }
    connect(cmdBorDer, &QPushButton::clicked, this, [this] { cmdPicker_Click(0); });
    connect(cmdParts1, &QPushButton::clicked, this, [this] { cmdPicker_Click(1); });
    connect(cmdParts2, &QPushButton::clicked, this, [this] { cmdPicker_Click(2); });
    connect(cmdBacK, &QPushButton::clicked, this, [this] { cmdBacK_Click(); });
    connect(cobType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The ground colour belongs to the screen only, so its frame goes away for the printing
        // set.
        frmBack->setVisible(index == 0);
        if (ColorLoadDone) PartsTempPaint();
    });
    connect(cobParts, &QComboBox::currentIndexChanged, this, [this] {
        if (ColorLoadDone) PartsTempPaint();
    });

    // Load.
    setTabOrder(cobType, cobParts);
    setTabOrder(cobParts, txtBack);
    setTabOrder(txtBack, txtBorder);
    setTabOrder(txtBorder, txtParts1);
    setTabOrder(txtParts1, txtParts2);
    setTabOrder(txtParts2, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    // Adding the first entry to an empty combo box already raises its index change. The flag keeps
    // the handlers from painting until the working copy is loaded.
    ColorLoadDone = false;
    cobType->addItem(QString::fromUtf8("画面用"));
    cobType->addItem(QString::fromUtf8("印刷用"));
    cobType->setCurrentIndex(0);
    frmBack->setVisible(true);
    for (const char* entry : kPartEntries) cobParts->addItem(QString::fromUtf8(entry));
    cobParts->setCurrentIndex(0);
    // Comes before the ground's box, swatch and sample are filled from it. The part boxes stay
    // empty until the first PartsTempPaint, when the dialog is shown.
    MainColor2TempColor();
    txtBack->setText(QString::fromStdString(HexText(TempBackColor)));
    SetGroundColor(*lblBack, static_cast<uint32_t>(TempBackColor));
    sample_->SetBackColor(static_cast<Color>(TempBackColor));
    ColorLoadDone = true;
}

// sample_ is destroyed with the members, before Qt deletes the child widgets, so the view has to
// let go of it first.
COLOROPT::~COLOROPT() { pctParts->SetPicture(nullptr); }

// The window's activation. Only its first: a message box closing over the dialog must not
// write the boxes again over the stored colour that a refusal has just shown.
void COLOROPT::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PartsTempPaint();
}

// Gives circuit times ten plus kind: "J_03" gives 63 and "O_04" gives 14. An entry that is too
// short or has no digit there gives 0.
int COLOROPT::ChosenGroup() const {
    const std::string entry = cobParts->currentText().toStdString();
    if (entry.size() < 4 || entry[3] < '0' || entry[3] > '9') return 0;
    const int circuit = entry[0] == 'J' ? 6 : entry[0] == 'O' ? 1 : 0;
    return circuit * 10 + (entry[3] - '0');
}

// 0 is the screen and 1 is printing; with nothing chosen it is -1, which the colour accessors
// refuse.
int COLOROPT::ChosenSet() const { return cobType->currentIndex(); }

// ---------------------------------------------------------------------------------------------

bool COLOROPT::BoxColorRead(QLineEdit* box, int32_t& value, const std::function<std::string()>& shownOnRefusal) {
    // Stays readable after the call: the box events look at it to decide whether they may repaint.
    refused_ = false;
    if (ColorTextRead(box->text().toStdString(), value)) return true;
    refused_ = true;
    // Held until the focus is back in the box, as both the message and setFocus move it.
    refreshing_ = true;
    MsgBox(kColorNumberErrorText, MsgButtons::OK, MsgIcon::None, kAppDefaultTitle);
    // The text is asked for only now, and the working colour is still the one from before the
    // refused entry.
    box->setText(QString::fromStdString(shownOnRefusal()));
    box->setFocus();
    refreshing_ = false;
    return false;
}

void COLOROPT::BackColorRefresh() {
    int32_t value = 0;
    // A refusal leaves the working ground, the swatch and the sample as they were.
    if (!BoxColorRead(txtBack, value, [this] { return HexText(TempBackColor); })) return;
    TempBackColor = HexLong(value);
    SetGroundColor(*lblBack, static_cast<uint32_t>(TempBackColor));
    sample_->SetBackColor(static_cast<Color>(TempBackColor));
    // This rewrites the part boxes but not txtBack, so an accepted ground keeps the text as it was
    // typed.
    PartsTempPaint();
}

void COLOROPT::BorderColorRefresh() { PartColorRefresh(0); }
void COLOROPT::Parts1ColorRefresh() { PartColorRefresh(1); }
void COLOROPT::Parts2ColorRefresh() { PartColorRefresh(2); }

// The index is also the last index of the colour table: 0 border, 1 first part colour, and
// anything else falls to the second.
QLineEdit* COLOROPT::PartBox(int TypeIndex) const {
    return TypeIndex == 0 ? txtBorder : TypeIndex == 1 ? txtParts1 : txtParts2;
}
QLabel* COLOROPT::PartSwatch(int TypeIndex) const {
    return TypeIndex == 0 ? lblBorder : TypeIndex == 1 ? lblParts1 : lblParts2;
}

void COLOROPT::PartColorRefresh(int TypeIndex) {
    int32_t value = 0;
    // A refused part colour comes back as the stored working colour, in decimal.
    if (!BoxColorRead(PartBox(TypeIndex), value, [this, TypeIndex] { return std::to_string(GetPartsColor(TypeIndex)); }))
        return;
    SetGroundColor(*PartSwatch(TypeIndex), static_cast<uint32_t>(value));
    // Must come before the repaint, which fills the box from the working copy and would put the
    // old colour back over the typed one.
    SetPartsColor(TypeIndex, value);
    PartsTempPaint();
}

void COLOROPT::ColorDataSave() {
    std::string path;
    // ColorFileSave gives back the path for the message. A failure is only reported here, so OK
    // goes on with its remaining steps.
    const TextFileResult result = ColorFileSave(path);
    // The colours stay in the table for the run; only the file keeps its old colours.
    if (!result.ok)
        MsgBox("ｶﾗｰ ﾌｧｲﾙ " + path + " を保存できません｡\r" + result.error, MsgButtons::OK, MsgIcon::Exclamation);
}

int32_t COLOROPT::HexLong(int32_t TempColor) { return CLng(Val(HexText(TempColor))); }

// The leading :: picks the free function; without it the method would call itself without end.
std::string COLOROPT::HexText(int32_t TempColor) { return ::HexText(TempColor); }

// Takes both sets and all part groups at once, so changing the type or the part needs no further
// loading.
void COLOROPT::MainColor2TempColor() {
    TempBackColor = static_cast<int32_t>(SheetBackColor);
    TempPartsColor = PartsColor;
}

int32_t COLOROPT::GetPartsColor(int TypeIndex) {
    const int g = PartGroupIndex(ChosenGroup());
    const int set = ChosenSet();
    // A choice outside the table reads as 0, which is black, and SetPartsColor drops a write to it
    // without a word.
    if (TypeIndex < 0 || TypeIndex > 2 || g < 0 || set < 0 || set >= kColorSets) return 0;
    return static_cast<int32_t>(TempPartsColor[static_cast<size_t>(set)][static_cast<size_t>(g)][static_cast<size_t>(TypeIndex)]);
}

void COLOROPT::SetPartsColor(int TypeIndex, int32_t TypeColor) {
    const int g = PartGroupIndex(ChosenGroup());
    const int set = ChosenSet();
    if (TypeIndex < 0 || TypeIndex > 2 || g < 0 || set < 0 || set >= kColorSets) return;
    TempPartsColor[static_cast<size_t>(set)][static_cast<size_t>(g)][static_cast<size_t>(TypeIndex)] =
        static_cast<Color>(TypeColor);
}

void COLOROPT::TempColor2MainColor() {
    SheetBackColor = static_cast<Color>(TempBackColor);
    PartsColor = TempPartsColor;
}

// Shows the chosen part: sets its boxes and swatches, then draws it near the middle of the sample.
// Typed text not yet taken is overwritten, which is why the events skip this after a refusal.
void COLOROPT::PartsTempPaint() {
    const int group = ChosenGroup();
    const int set = ChosenSet();
    // Splits the group number again: 63 is kind 3 in size column 1, 14 is kind 4 in column 0.
    const int kind = group % 10;
    const int ci = group >= 60 ? 1 : 0;
    const double a = PartsSize[1][static_cast<size_t>(kind)][static_cast<size_t>(ci)];
    const double b = PartsSize[2][static_cast<size_t>(kind)][static_cast<size_t>(ci)];

    PictureBox& box = *sample_;
    // Set before the width is read, because the sum for c expects twips.
    box.ScaleMode = vbTwips;
    const double w = box.ScaleWidth();
    box.Cls();
    // The side of the sample in course centimetres, the unit of a and b.
    const double c = w / 576 / kSampleScale;
    double x = 0, y = 0;
    int direction = 3;
    // Kind 2 is drawn in another direction and needs its own start. With c 153, a 50 and b 10, x
    // is (153 - 50 + 28.28) / 2 = 65.64 and y is (153 - 35.36) / 2 = 58.82.
    if (kind == 2) {
        direction = 1;
        x = (c - a + std::sqrt((a - b) * (a - b) / 2)) / 2;
        y = (c - std::sqrt(a * a / 2)) / 2;
    } else {
        // A length a lying at 45 degrees reaches sqrt(a * a / 2) along each axis. The reaches of a
        // and b are taken from the side and half the rest goes before the part: with c 153, a 50
        // and b 10 that is (153 - 35.36 - 7.07) / 2 = 55.29.
        x = y = (c - std::sqrt(a * a / 2) - std::sqrt(b * b / 2)) / 2;
    }
    // Only these kinds offer a second part colour; for the others its box is still filled below,
    // but hidden.
    frmParts2->setVisible(kind == 3 || kind == 4 || kind == 6);
    for (int t = 0; t < 3; ++t) {
        const int32_t colour = GetPartsColor(t);
        PartBox(t)->setText(QString::fromStdString(HexText(colour)));
        SetGroundColor(*PartSwatch(t), static_cast<uint32_t>(colour));
    }
    // Builds a one-part record of group, direction, two zeros and the start point; for "J_03" it
    // begins with 63300.
    const std::string record = std::to_string(group) + std::to_string(direction) + "00" +
                               CoordText(static_cast<float>(x)) + CoordText(static_cast<float>(y));
    // Drawn in the colours of the table, not of the working copy.
    PartsDraw(box.hDC(), record, static_cast<float>(kSampleScale), set, 0, 0);
    box.Refresh();
}

// ---------------------------------------------------------------------------------------------

void COLOROPT::cmdPicker_Click(int TypeIndex) {
    auto colour = static_cast<unsigned>(GetPartsColor(TypeIndex));
    // A cancelled picker leaves the working copy and the table untouched.
    if (!ColorDialog(colour)) return;
    SetPartsColor(TypeIndex, static_cast<int32_t>(colour));
    // The whole working copy goes into the table at once.
    TempColor2MainColor();
    // Follows the copy into the table, so the sample shows the picked colour at once. A typed
    // colour does not reach the sample until the working copy is written to the table.
    PartsTempPaint();
    PartBox(TypeIndex)->setFocus();
}

void COLOROPT::cmdBacK_Click() {
    auto colour = static_cast<unsigned>(TempBackColor);
    if (!ColorDialog(colour)) return;
    TempBackColor = static_cast<int32_t>(colour);
    SetGroundColor(*lblBack, colour);
    sample_->SetBackColor(colour);
    // Written here because PartsTempPaint fills only the three part boxes.
    txtBack->setText(QString::fromStdString(HexText(TempBackColor)));
    TempColor2MainColor();
    PartsTempPaint();
    txtBack->setFocus();
}

bool COLOROPT::OkClick() {
    // Qt stacks override cursors, so this one needs the restore below; a return in between would
    // leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Goes first: the file is written from the table, and the sheets below take their ground from
    // SheetBackColor.
    TempColor2MainColor();
    ColorDataSave();
    PaletteRefresh();
    // Every open sheet's picture takes the new ground; the redraws follow their activation.
    for (int s = 0; s < kMaxSheets; ++s)
        if (Sheets[static_cast<size_t>(s)].SheetUsed) CoursePicture(s).SetBackColor(SheetBackColor);
    QApplication::restoreOverrideCursor();
    // True even when the file could not be saved, since the new colours already hold for this run.
    return true;
}

void ColorOptionShow() {
    // Built anew for each showing, so the working copy starts from the colours now in the table.
    COLOROPT dialog;
    DialogExec(dialog);
}
