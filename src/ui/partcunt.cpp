/*
 * Runs the dialog in which the user enters how many circuits and parts of each kind are owned for
 * the active sheet. The constructor copies the sheet's counts into TempCircuitCount and
 * TempPartsCount, and RowsFill shows them in rows of label, text box and spin. The text box is the
 * hub: a spin writes its count into the box, and the box's change handler stores it in the working
 * copy and renews the totals. The sheet itself is written in OkClick alone. Circuit types 1 and 6
 * have captions and totals; for any other type the rows stay hidden.
 */
#include "ui/partcunt.h"
#include "view/parts_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "sheet/sheets.h"
#include "catalogue/names.h"
#include "platform/controls.h"
#include "rules/parts_count.h"
#include "ui/dialog_commands.h"
#include "ui/dialog_exec.h"
#include "ui/twips.h"
#include "view/parts_list.h"

namespace {

// The range test must come first, as SheetNo may lie outside the table and would then index past
// it.
bool ActiveSheetOpen() { return SheetNo >= 0 && SheetNo < kMaxSheets && Sheets[static_cast<size_t>(SheetNo)].SheetUsed; }

// The captions of a list (entries 0 to 10) for a circuit type; all empty for any other type.
std::array<std::string, 11> ListCaptions(bool circuits, int circuitType) {
    // The index of a caption is also the index of its count, and an empty caption means that the
    // entry gets no row.
    std::array<std::string, 11> c{};
    if (circuits) {
        if (circuitType == 1) c = {"立体 ﾚｰﾝﾁｪﾝｼﾞ ﾀｲﾌﾟ", "ﾙｰﾌﾟ ﾚｰﾝﾁｪﾝｼﾞ ﾀｲﾌﾟ"};
        else if (circuitType == 6) c = {"ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ"};
    } else if (circuitType == 1 || circuitType == 6) {
        c = {"ｽﾄﾚｰﾄ", "ｶｰﾌﾞ", "立体 ﾚｰﾝ ﾁｪﾝｼﾞ", "ﾙｰﾌﾟ ﾚｰﾝ ﾁｪﾝｼﾞ", "ｳｪｰﾌﾞ", "ﾊﾞﾝｸ"};
        // The entry is emptied rather than removed, so the two after it keep indexes 4 and 5 and
        // still match their counts.
        if (circuitType == 6) c[3].clear();
    }
    return c;
}

// Strips spaces only. A text made of nothing but spaces comes back empty and so counts as no
// caption.
std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string CircuitTypeName(int circuitType) {
    if (circuitType == 1) return "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ";
    if (circuitType == 6) return "ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ";
    return {};
}

QScrollBar* SpinButton(QWidget* parent, const QString& name, int left, int top) {
    auto* spin = new QScrollBar(Qt::Vertical, parent);
    spin->setObjectName(name);
    // Values are negated counts, because the upper arrow of a vertical scroll bar lowers its
    // value. A count of 3 is held as -3; one step up gives -4, a count of 4.
    spin->setRange(-kOwnedCountMax, 0);
    spin->setSingleStep(1);
    spin->setPageStep(1);
    spin->setGeometry(TwipsRect(left, top, 240, 270));
    // A spin takes the focus as a control of the form does, so that it can start from the count
    // typed beside it.
    spin->setFocusPolicy(Qt::StrongFocus);
    return spin;
}

}  // namespace

PARTCUNT::PARTCUNT(QWidget* parent) : OptionDialog("PARTCUNT", "ﾊﾟｰﾂ数の設定", 6660, 4260, parent) {
    lblCircuitTypeTitle = FormLabel(this, "ｻｰｷｯﾄ ﾀｲﾌﾟ", "lblCircuitTypeTitle", 120, 120, 1260, 300, true);
    lblCircuitType = FormLabel(this, "", "lblCircuitType", 1380, 120, 2520, 300, true, true);
    const char* frameCaptions[2] = {"ｻｰｷｯﾄ数", "部品数"};
    // The first pass builds the circuit frame, the second the parts frame 1800 twips lower, with
    // the same rows in both.
    for (int f = 0; f < 2; ++f) {
        const bool circuits = f == 0;
        auto* frame = new QGroupBox(QString::fromUtf8(frameCaptions[f]), this);
        frame->setObjectName(circuits ? "frmCircuit" : "frmParts");
        frame->setGeometry(TwipsRect(120, 540 + f * 1800, 3780, 1740));
        (circuits ? frmCircuit : frmParts) = frame;
        const char* prefix = circuits ? "Circuit" : "Parts";
        for (int r = 0; r < kRows; ++r) {
            const int top = 300 + r * 270;
            QLabel* label = FormLabel(frame, "", nullptr, 120, top, 2280, 255, true);
            label->setObjectName(QString("lbl%1%2").arg(prefix).arg(r));
            QLineEdit* box = FormTextBox(frame, nullptr, 2460, top, 660, 255);
            box->setObjectName(QString("txt%1%2").arg(prefix).arg(r));
            box->setAlignment(Qt::AlignRight);
            // Matches the spin's starting value of 0. No handler is connected yet, so this text
            // does not reach the working copies.
            box->setText("0");
            QScrollBar* spin = SpinButton(frame, QString("spn%1%2").arg(prefix).arg(r), 3120, top - 8);
            (circuits ? lblCircuit : lblParts)[static_cast<size_t>(r)] = label;
            (circuits ? txtCircuit : txtParts)[static_cast<size_t>(r)] = box;
            (circuits ? spnCircuit : spnParts)[static_cast<size_t>(r)] = spin;
            (new BoxEvents(box))->GotFocus = [box] { TextSelectAll(*box); };
        }
        auto* list = new QScrollBar(Qt::Vertical, frame);
        list->setObjectName(circuits ? "vsCircuit" : "vsParts");
        list->setRange(0, 0);
        list->setPageStep(1);
        // Spans five rows: the first starts at 300 and the fifth ends at 300 + 4 * 270 + 255 =
        // 1635, which is 300 + 1335.
        list->setGeometry(TwipsRect(3420, 300, 285, 5 * 270 - 15));
        (circuits ? vsCircuit : vsParts) = list;
    }
    FormLabel(this, "合計数", nullptr, 4140, 120, 2400, 300, true)->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 10; ++i) {
        lblTotalTitle[static_cast<size_t>(i)] =
            FormLabel(this, "", nullptr, 4140, 480 + i * 300, 1560, 285, true);
        lblTotalTitle[static_cast<size_t>(i)]->setObjectName(QString("lblTotalTitle%1").arg(i));
        QLabel* total = FormLabel(this, "", nullptr, 5700, 480 + i * 300, 840, 285, true, true);
        total->setObjectName(QString("lblTotal%1").arg(i));
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTotal[static_cast<size_t>(i)] = total;
    }
    OkCancelPlace(4140, 3780, 5400, 3780);

    // The signals are connected after the widgets are built but before the rows are filled, so the
    // filling below already runs the change handlers, and txtParts_Change brings the part spins in
    // step.
    for (int r = 0; r < kRows; ++r) {
        connect(txtCircuit[static_cast<size_t>(r)], &QLineEdit::textChanged, this, [this, r] { txtCircuit_Change(r); });
        connect(txtParts[static_cast<size_t>(r)], &QLineEdit::textChanged, this, [this, r] { txtParts_Change(r); });
        connect(spnCircuit[static_cast<size_t>(r)], &QScrollBar::valueChanged, this, [this, r] { spnCircuit_Change(r); });
        connect(spnParts[static_cast<size_t>(r)], &QScrollBar::valueChanged, this, [this, r] { spnParts_Change(r); });
        (new BoxEvents(spnCircuit[static_cast<size_t>(r)]))->GotFocus = [this, r] { spnCircuit_GotFocus(r); };
    }
    connect(vsCircuit, &QScrollBar::valueChanged, this, [this](int p) { lblCircuitCaptionSeting(p); });
    connect(vsParts, &QScrollBar::valueChanged, this, [this](int p) { lblPartsCaptionSeting(p); });

    // Load: the working copies, the rows, the titles of the totals, the circuit, the totals.
    if (ActiveSheetOpen()) {
        // The copies must be loaded before the rows are filled, since RowsFill takes the numbers
        // from them.
        const Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
        TempCircuitCount = sheet.CircuitCount;
        TempPartsCount = sheet.PartsCount;
    }
    lblCircuitCaptionSeting(0);
    lblPartsCaptionSeting(0);
    // Tab goes down the circuit boxes, then the part boxes, then to OK and Cancel. By order of
    // creation it would stop at a spin after every box.
    for (int r = 1; r < kRows; ++r) setTabOrder(txtCircuit[static_cast<size_t>(r - 1)], txtCircuit[static_cast<size_t>(r)]);
    setTabOrder(txtCircuit[4], txtParts[0]);
    for (int r = 1; r < kRows; ++r) setTabOrder(txtParts[static_cast<size_t>(r - 1)], txtParts[static_cast<size_t>(r)]);
    setTabOrder(txtParts[4], cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    // Type 6 takes its part names from the second set, any other type from the first.
    const int ci = CircuitType() == 6 ? 1 : 0;
    for (int i = 0; i < 10; ++i) lblTotalTitle[static_cast<size_t>(i)]->setText(QString::fromStdString(PartsNameOf(i, ci)));
    lblCircuitType->setText(QString::fromStdString(CircuitTypeName(CircuitType())));
    PartsTotalCalc();
}

// With no sheet open the type is 0, which gives no captions, no visible rows and no totals.
int PARTCUNT::CircuitType() const {
    return ActiveSheetOpen() ? Sheets[static_cast<size_t>(SheetNo)].CircuitType : 0;
}

void PARTCUNT::lblPartsCaptionSeting(int index) { RowsFill(false, index); }
void PARTCUNT::lblCircuitCaptionSeting(int index) { RowsFill(true, index); }

// Walks the captions from the scroll position on and gives each one that is not empty the next
// free row, noting in rowIndex which entry the row stands for. Rows and entries can therefore
// differ: in the parts list of type 6 entry 3 is empty, so row 3 shows entry 4.
void PARTCUNT::RowsFill(bool circuits, int position) {
    const int type = CircuitType();
    const auto captions = ListCaptions(circuits, type);
    auto& labels = circuits ? lblCircuit : lblParts;
    auto& boxes = circuits ? txtCircuit : txtParts;
    auto& spins = circuits ? spnCircuit : spnParts;
    auto& rowIndex = circuits ? CircuitRowIndex : PartsRowIndex;
    const auto& counts = circuits ? TempCircuitCount : TempPartsCount;
    if (type == 1 || type == 6) {
        {
            // A lower maximum can pull the value down, and valueChanged would then call RowsFill
            // again from inside itself. The blocker prevents that.
            const QSignalBlocker block(vsCircuit);
            vsCircuit->setVisible(false);
            vsCircuit->setMaximum(type == 1 ? 2 : 1);
        }
        {
            const QSignalBlocker block(vsParts);
            vsParts->setVisible(type == 1);
            vsParts->setMaximum(1);
        }
        int r = 0;
        for (int j = 0; j <= 9; ++j) {
            const int e = position + j;
            if (e < 0 || e > 10 || Trimmed(captions[static_cast<size_t>(e)]).empty()) continue;
            labels[static_cast<size_t>(r)]->setText(QString::fromStdString(captions[static_cast<size_t>(e)]));
            // The index must be set before the text. setText fires txtParts_Change, which stores
            // the number under PartsRowIndex[row]. When the type 1 parts list scrolls from 0 to 1,
            // row 0 changes from entry 0 to entry 1; with the old index still in place, the count
            // of entry 1 would overwrite that of entry 0.
            rowIndex[static_cast<size_t>(r)] = e;
            // There are eleven captions but ten counts, so entry 10 has nothing to read.
            const int count = e < 10 ? counts[static_cast<size_t>(e)] : 0;
            boxes[static_cast<size_t>(r)]->setText(QString::number(count));
            if (r == kRows - 1) break;
            ++r;
        }
    }
    for (int r = 0; r < kRows; ++r) {
        // The label's text decides for the whole row, so a row that was given no caption
        // disappears with its box and spin.
        const bool shown = !Trimmed(labels[static_cast<size_t>(r)]->text().toStdString()).empty();
        labels[static_cast<size_t>(r)]->setVisible(shown);
        boxes[static_cast<size_t>(r)]->setVisible(shown);
        spins[static_cast<size_t>(r)]->setVisible(shown);
    }
}

void PARTCUNT::PartsTotalCalc() {
    const int type = CircuitType();
    // For other types the total labels keep the empty text they were built with.
    if (type != 1 && type != 6) return;
    for (int a = 0; a < 10; ++a)
        lblTotal[static_cast<size_t>(a)]->setText(
            QString::number(PartsOwnTotal(a, type, TempCircuitCount, TempPartsCount)));
}

void PARTCUNT::txtCircuit_Change(int row) {
    QLineEdit* box = txtCircuit[static_cast<size_t>(row)];
    TextNumberCheck(*box);
    // Position plus row is enough here because the circuit captions run from entry 0 without a
    // gap. The parts list can have one and must go through PartsRowIndex.
    const int set = vsCircuit->value() + row;
    // The spin is not touched here; it takes over the typed count in spnCircuit_GotFocus.
    if (set >= 0 && set < 10) TempCircuitCount[static_cast<size_t>(set)] = OwnedCountRead(box->text().toStdString());
    PartsTotalCalc();
}

void PARTCUNT::txtParts_Change(int row) {
    QLineEdit* box = txtParts[static_cast<size_t>(row)];
    TextNumberCheck(*box);
    const int count = OwnedCountRead(box->text().toStdString());
    // The row's entry comes from the table RowsFill keeps, as a row number alone does not tell
    // which part it shows after scrolling or past an empty caption.
    const int category = PartsRowIndex[static_cast<size_t>(row)];
    if (category >= 0 && category < 10) TempPartsCount[static_cast<size_t>(category)] = count;
    {
        // The spin follows the typed count without writing it back over what is being typed
        // ("3." stays, not "3").
        const QSignalBlocker block(spnParts[static_cast<size_t>(row)]);
        spnParts[static_cast<size_t>(row)]->setValue(-count);
    }
    PartsTotalCalc();
}

void PARTCUNT::spnCircuit_Change(int row) {
    // Only the box is written. Its textChanged signal then runs txtCircuit_Change, which stores
    // the count and renews the totals; a spin at -4 puts 4 in the box.
    txtCircuit[static_cast<size_t>(row)]->setText(QString::number(-spnCircuit[static_cast<size_t>(row)]->value()));
}

void PARTCUNT::spnParts_Change(int row) {
    // Takes the same way through txtParts_Change, whose blocked setValue on this spin keeps the
    // two handlers from calling each other in a circle.
    txtParts[static_cast<size_t>(row)]->setText(QString::number(-spnParts[static_cast<size_t>(row)]->value()));
}

void PARTCUNT::spnCircuit_GotFocus(int row) {
    // The spin starts from the count typed; the count is within its range already.
    const QSignalBlocker block(spnCircuit[static_cast<size_t>(row)]);
    // If 12 was typed while the spin stood at 0, a step up without this line would give 1 instead
    // of 13. Signals are blocked so that taking focus does not rewrite the box.
    spnCircuit[static_cast<size_t>(row)]->setValue(-OwnedCountRead(txtCircuit[static_cast<size_t>(row)]->text().toStdString()));
}

bool PARTCUNT::OkClick() {
    // With no sheet open there is nowhere to store the counts, so the dialog's answer is simply
    // accepted.
    if (!ActiveSheetOpen()) return true;
    Sheet& sheet = Sheets[static_cast<size_t>(SheetNo)];
    // Both copies go into the sheet before PartsListShow, so the list is shown with the new counts
    // already in place.
    sheet.CircuitCount = TempCircuitCount;
    sheet.PartsCount = TempPartsCount;
    PartsListShow();
    // Changed even when no count was.
    sheet.SheetChanged = true;
    // Called last, when the counts and the changed mark are both set.
    ControlsChanged();
    return true;
}

// The dialog and its working copies live for this call alone, so edits that OkClick did not store
// are dropped on return.
void PartCountFormShow() {
    PARTCUNT dialog;
    DialogExec(dialog);
}
