#include "ui/small_option_forms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cfloat>

#include "sheet/sheet_caption.h"
#include "sheet/sheets.h"
#include "editing/scale_list.h"
#include "rules/closure.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "ui/dialog_commands.h"
#include "ui/dialog_exec.h"
#include "ui/korvan.h"
#include "platform/text_helpers.h"
#include "ui/twips.h"
#include "sheet/sheet_caption.h"

namespace {

bool ActiveSheetOpen() { return SheetNo >= 0 && SheetNo < kMaxSheets && Sheets[static_cast<size_t>(SheetNo)].SheetUsed; }

// A course name or maker is one line of the document: a line break that a paste brought in
// becomes a blank, so the value can never start a keyed line of its own.
std::string OneLine(const QString& text) {
    std::string s = text.toStdString();
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

NAMEFORM::NAMEFORM(QWidget* parent) : OptionDialog("NAMEFORM", "ｺｰｽ 及び 作成者名 設定", 5400, 1620, parent) {
    FormLabel(this, "ｺｰｽ名", nullptr, 120, 195, 1000, 300);
    txtName = FormTextBox(this, "txtName", 1140, 150, 4140, 330);
    FormLabel(this, "作成者名", nullptr, 120, 615, 1000, 300);
    txtMaker = FormTextBox(this, "txtMaker", 1140, 570, 4140, 330);
    OkCancelPlace(2880, 1080, 4140, 1080);
    setTabOrder(txtName, txtMaker);
    setTabOrder(txtMaker, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    for (QLineEdit* box : {txtName, txtMaker}) (new BoxEvents(box))->GotFocus = [box] { TextSelectAll(*box); };
    // The name as the sheet window's caption shows it.
    txtName->setText(QString::fromStdString(SheetCaptionName(SheetNo)));
    if (ActiveSheetOpen()) txtMaker->setText(QString::fromStdString(Sheets[static_cast<size_t>(SheetNo)].CourseMaker));
}

bool NAMEFORM::OkClick() {
    if (!ActiveSheetOpen()) return true;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    const std::string name = OneLine(txtName->text());
    SheetCaptionSet(SheetNo, SheetCaptionOf(name));
    sheet.CourseTitle = name;
    sheet.CourseMaker = OneLine(txtMaker->text());
    // Stored as typed, untrimmed; the sheet counts as changed whether or not anything changed.
    sheet.SheetChanged = true;
    return true;
}

// ---------------------------------------------------------------------------------------------

ROOMFORM::ROOMFORM(QWidget* parent) : OptionDialog("ROOMFORM", "部屋の広さ", 4260, 1260, parent) {
    FormLabel(this, "部屋の幅", nullptr, 120, 195, 1080, 300);
    cobRoomWidth = new QComboBox(this);
    cobRoomWidth->setObjectName("cobRoomWidth");
    cobRoomWidth->setGeometry(TwipsRect(1200, 150, 1560, 330));
    FormLabel(this, "部屋の長さ", nullptr, 120, 675, 1080, 300);
    cobRoomHeight = new QComboBox(this);
    cobRoomHeight->setObjectName("cobRoomHeight");
    cobRoomHeight->setGeometry(TwipsRect(1200, 630, 1560, 330));
    OkCancelPlace(2940, 150, 2940, 630);
    const KorvanState& main = Korvan();
    for (QComboBox* box : {cobRoomWidth, cobRoomHeight}) {
        TypedComboBox(*box);
        for (int i = 1; i <= 30; ++i) box->addItem(QString::fromStdString(CStr(0.9 * i) + " m"));
        const ComboState& same = box == cobRoomWidth ? main.cobRoomWidth : main.cobRoomHeight;
        box->setEditText(QString::fromStdString(same.Text));
        // The combo box, not its edit field, is what takes and leaves the focus.
        auto* events = new BoxEvents(box);
        events->LostFocus = [this, box] { cobRoom_LostFocus(box); };
        // The box that has the focus as the dialog opens is selected whole, as a box reached
        // by Tab is: a size typed at once replaces the room shown, where "3.6 m" and a typed 4
        // would read as 3.64. A box clicked into later keeps the caret where it was clicked.
        events->GotFocus = [this, box] {
            if (focusTaken_) return;
            focusTaken_ = true;
            box->lineEdit()->selectAll();
        };
    }
}

float ROOMFORM::IntCheck(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c == '.' || (c >= '0' && c <= '9')) kept += c;
    const double v = std::min(Val(kept), static_cast<double>(FLT_MAX));
    return v == 0 ? 1.0f : static_cast<float>(v);
}

void ROOMFORM::cobRoom_LostFocus(QComboBox* box) {
    box->setEditText(QString::fromStdString(Format(IntCheck(box->currentText().toStdString()), "##,##0.0") + " m"));
}

bool ROOMFORM::OkClick() {
    if (!ActiveSheetOpen()) return true;
    // A size typed and confirmed with Enter never left its box: it gets the same reading.
    cobRoom_LostFocus(cobRoomWidth);
    cobRoom_LostFocus(cobRoomHeight);
    const std::string width = cobRoomWidth->currentText().toStdString();
    const std::string height = cobRoomHeight->currentText().toStdString();
    // No editing scale could show a larger room: refused before anything changes.
    if (!RoomFitsScaleList(TextValue(width), TextValue(height))) {
        MsgBox(kRoomTooLargeText, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    KorvanState& main = Korvan();
    main.cobRoomWidth.Text = width;
    main.cobRoomHeight.Text = height;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    sheet.RoomWidth = static_cast<float>(TextValue(width));
    sheet.RoomHeight = static_cast<float>(TextValue(height));
    ScaleListSet();
    sheet.SheetChanged = true;
    ControlsChanged();
    if (KorvanExists()) KorvanWindow()->ActiveCourseFit();
    return true;
}

// ---------------------------------------------------------------------------------------------

RANGEFORM::RANGEFORM(QWidget* parent) : OptionDialog("RANGEFORM", "ｺｰｽの完成に対する許容誤差", 5160, 2280, parent) {
    lblInfo = FormLabel(this,
                        "ｺｰｽの'完成'に対する許容範囲を設定します。\r各方向に対する数値は cm で入力して下さい。",
                        "lblInfo", 120, 120, 4920, 600);
    FormLabel(this, "X方向", nullptr, 240, 915, 840, 300);
    txtRangeX = FormTextBox(this, "txtRangeX", 1080, 870, 1200, 330);
    FormLabel(this, "cm", nullptr, 2340, 915, 420, 300);
    FormLabel(this, "Y方向", nullptr, 240, 1395, 840, 300);
    txtRangeY = FormTextBox(this, "txtRangeY", 1080, 1350, 1200, 330);
    FormLabel(this, "cm", nullptr, 2340, 1395, 420, 300);
    OkCancelPlace(3900, 870, 3900, 1350);
    // Load's own texts are not filtered: the boxes are filled before they are watched.
    txtRangeX->setText(QString::fromStdString(CStr(RangeX)));
    txtRangeY->setText(QString::fromStdString(CStr(RangeY)));
    for (QLineEdit* box : {txtRangeX, txtRangeY}) {
        auto* events = new BoxEvents(box);
        events->GotFocus = [this, box] {
            TextSelectAll(*box);
            boxFocused_ = true;
        };
        events->LostFocus = [this] { boxFocused_ = false; };
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (boxFocused_) TextNumberCheck(*box);
        });
    }
}

bool RANGEFORM::OkClick() {
    // Any number is stored, 0 included (which no course can meet); an empty box gives 0.
    auto number = [](QLineEdit* box) {
        const double v = Val(box->text().toStdString());
        return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
    };
    RangeX = number(txtRangeX);
    RangeY = number(txtRangeY);
    return true;
}

// ---------------------------------------------------------------------------------------------

void NameFormShow() {
    NAMEFORM dialog;
    DialogExec(dialog);
}

void RoomFormShow() {
    ROOMFORM dialog;
    DialogExec(dialog);
}

void RangeFormShow() {
    RANGEFORM dialog;
    DialogExec(dialog);
}
