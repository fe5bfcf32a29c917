/*
 * Builds a read-only summary dialog for the active sheet and fills it when it is shown. The
 * constructor only lays out empty labels, in twips; the show event then runs Form_Activate, which
 * reads the sheet and the main window's control state. Part counts take two steps:
 * PartsCountValueSet tallies the course chain into PartsUsed, and Form_Activate sets that tally
 * beside the owned counts. SheetNo selects the sheet throughout, so it must be set before the
 * dialog is shown.
 */
#include "ui/infoform.h"

#include <QLabel>
#include <QPushButton>

#include "sheet/sheet_caption.h"
#include "platform/controls.h"
#include "platform/date_text.h"
#include "platform/numbers.h"
#include "catalogue/names.h"
#include "rules/parts_count.h"
#include "sheet/sheets.h"
#include "ui/dialog_commands.h"
#include "ui/dialog_exec.h"
#include "platform/text_helpers.h"

namespace {

constexpr int kValueLeft = 1440;
constexpr int kRowHeight = 330;

// The colour carries red in its low byte and blue in its high one, so 0xFF0000 comes out blue, not
// red.
QLabel* BoldLabel(QWidget* parent, const QString& name, int left, int top, int width, uint32_t color) {
    QLabel* label = FormLabel(parent, "", nullptr, left, top, width, 285, true, true);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                                              static_cast<int>((color >> 16) & 0xFF)));
    label->setPalette(pal);
    return label;
}

// The trailing space keeps right-aligned digits off the label's edge: 1234 gives "1,234 ".
std::string CountText(long long value) { return Format(static_cast<double>(value), "##,##0") + " "; }

}  // namespace

INFOFORM::INFOFORM(QWidget* parent) : OptionDialog("INFOFORM", "ｺｰｽ ｲﾝﾌｫﾒｰｼｮﾝ", 6000, 5640, parent) {
    // Each row holds the address of a label member, so the loop below can create the label and
    // store it in one step.
    struct Row { const char* caption; const char* name; QLabel** label; };
    const Row rows[] = {{"ｺｰｽ名", "lblCourseName", &lblCourseName}, {"作成者名", "lblMaker", &lblMaker},
                        {"作成日時", "lblAddDate", &lblAddDate},     {"更新日時", "lblUpDate", &lblUpDate},
                        {"部屋の広さ", "lblRoom", &lblRoom},         {"現在の縮尺", "lblScale", &lblScale},
                        {"ｻｰｷｯﾄ ﾀｲﾌﾟ", "lblCircuitType", &lblCircuitType}, {"走行距離", "lblRaning", &lblRaning}};
    int top = 120;
    for (const Row& r : rows) {
        FormLabel(this, r.caption, nullptr, 120, top, 1260, 285, true);
        *r.label = FormLabel(this, "", r.name, kValueLeft, top, 4440, 285, true, true);
        top += kRowHeight;
    }
    top += 120;
    FormLabel(this, "ﾊﾟｰﾂ数", nullptr, 120, top, 2400, 285, true)->setAlignment(Qt::AlignCenter);
    FormLabel(this, "使用数", nullptr, 2580, top, 1200, 285, true)->setAlignment(Qt::AlignCenter);
    FormLabel(this, "総数", nullptr, 3840, top, 1200, 285, true)->setAlignment(Qt::AlignCenter);
    top += kRowHeight;
    // With the tops above, the first count row stands at 3210 and row 5 ends at 4995, just above
    // the OK button at 5130.
    for (int i = 0; i < 10; ++i) {
        const auto n = static_cast<size_t>(i);
        lblTotalTitle[n] = FormLabel(this, "", nullptr, 120, top + i * 300, 2400, 285, true);
        lblTotalTitle[n]->setObjectName(QString("lblTotalTitle%1").arg(i));
        lblParts[n] = BoldLabel(this, QString("lblParts%1").arg(i), 2580, top + i * 300, 1200, 0x000000);
        lblTotal[n] = BoldLabel(this, QString("lblTotal%1").arg(i), 3840, top + i * 300, 1200, 0xFF0000);
    }
    // Read-only: OK is its one button.
    // Rows 6 to 9 never show (no category of theirs has a name): OK stands where they would.
    OkPlace(4740, 5130);
}

void INFOFORM::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void INFOFORM::PartsCountValueSet() {
    // Cleared before the range check, so a sheet number out of range leaves zeros and not an
    // earlier tally.
    PartsUsed.fill(0);
    if (SheetNo < 0 || SheetNo >= kSheetSlots) return;
    const PartChain& chain = Sheets[static_cast<size_t>(SheetNo)].CourseParts;
    const int count = ChainLength(chain);
    for (int i = 0; i < count; ++i) {
        const std::string& record = chain[static_cast<size_t>(i)];
        // The second character of a record is its category digit: '3' raises PartsUsed[2]. A short
        // record, a '0' or a non-digit counts nowhere.
        const int kind = record.size() > 1 && record[1] >= '1' && record[1] <= '9' ? record[1] - '0' : 0;
        if (kind > 0) ++PartsUsed[static_cast<size_t>(kind - 1)];
    }
}

void INFOFORM::Form_Activate() {
    // Without a sheet in use the labels keep the text they had.
    if (SheetNo < 0 || SheetNo >= kMaxSheets || !Sheets[static_cast<size_t>(SheetNo)].SheetUsed) return;
    const Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    const KorvanState& main = Korvan();
    lblCourseName->setText(QString::fromStdString(SheetCaptionName(SheetNo)));
    lblMaker->setText(QString::fromStdString(sheet.CourseMaker));
    lblAddDate->setText(QString::fromStdString(LongDateTimeText(sheet.MakingDate)));
    lblUpDate->setText(QString::fromStdString(LongDateTimeText(sheet.RenewalDate)));
    // The sizes come from the main window's room boxes, not from the sheet: "4.0 m" and "3.5 m"
    // give an area of 14.0.
    const double area = TextValue(main.cobRoomWidth.Text) * TextValue(main.cobRoomHeight.Text);
    lblRoom->setText(QString::fromStdString(main.cobRoomWidth.Text + " × " + main.cobRoomHeight.Text + " ＝ " +
                                            Format(area, "##,##0.0") + " ㎡"));
    lblScale->setText(QString::fromStdString(main.cobScale.Text));
    // A circuit type other than 1 or 6 leaves the label empty.
    lblCircuitType->setText(QString::fromUtf8(sheet.CircuitType == 1   ? "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ"
                                              : sheet.CircuitType == 6 ? "ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ"
                                                                       : ""));
    // The text the measurement last wrote for this sheet.
    lblRaning->setText(QString::fromStdString(sheet.RunningText));
    // Must run before the loop below, which reads PartsUsed.
    PartsCountValueSet();
    // Circuit type 6 takes its part names from set 1, the others from set 0.
    const int ci = sheet.CircuitType == 6 ? 1 : 0;
    for (int i = 0; i < 10; ++i) {
        const auto n = static_cast<size_t>(i);
        const long long owned = PartsOwnCount(i);
        // An owned count of zero shows as XX, while a used count of zero still shows as a number.
        lblTotal[n]->setText(QString::fromStdString(owned == 0 ? std::string("XX") : CountText(owned)));
        lblParts[n]->setText(QString::fromStdString(CountText(PartsUsed[n])));
        const std::string& name = PartsNameOf(i, ci);
        lblTotalTitle[n]->setText(QString::fromStdString(name));
        // A category without a name hides its whole row, even if parts of it were counted.
        const bool shown = !name.empty();
        lblTotalTitle[n]->setVisible(shown);
        lblParts[n]->setVisible(shown);
        lblTotal[n]->setVisible(shown);
    }
}

void InfoFormShow() {
    // A new dialog each time, so no text from an earlier sheet can remain in it.
    INFOFORM dialog;
    DialogExec(dialog);
}
