/*
 * The default fonts of the header and footer are edited here, and the stored values are checked.
 * Row 0 of the controls is the header and row 1 the footer, and RowSetting ties each row to its
 * global settings. The constructor reads these settings and OkClick writes them; in between,
 * changes stay in the controls. HeaderFooterFontCheck replaces values that fail its tests and
 * opens the dialog when a font name was among them.
 */
#include "ui/hfdeffon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <iterator>

#include "document/settings.h"
#include "picture/default_fonts.h"
#include "platform/common_dialogs.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "ui/dialog_exec.h"
#include "ui/twips.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The four settings values of one row.
struct FontSetting {
    // The members are references, so assigning to them changes the global settings directly. Bold
    // and italic are stored as the texts "True" and "False".
    std::string& name;
    float& size;
    std::string& bold;
    std::string& italic;
};

FontSetting RowSetting(int row) {
    if (row == 0) return {HeaderFontName, HeaderFontSize, HeaderFontBold, HeaderFontItalic};
    return {FooterFontName, FooterFontSize, FooterFontBold, FooterFontItalic};
}

// The size a size box holds: the number its text starts with, 0 when it holds none.
float SizeOfText(const QString& text) {
    // "12pt" gives 12 and an empty box 0. A value that is not finite also becomes 0, so it never
    // reaches the settings.
    const double v = Val(text.toStdString());
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

}  // namespace

HFDEFFON::HFDEFFON(QWidget* parent) : OptionDialog("HFDEFFON", "ﾍｯﾀﾞｰ/ﾌｯﾀｰのﾃﾞﾌｫﾙﾄ ﾌｫﾝﾄ", 4710, 2460, parent) {
    // Qt stacks override cursors, so this needs the matching restore at the end of the
    // constructor, and an early return between them would leave the wait cursor on.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    // The printer's fonts, in their own order, less the vertical-writing faces ("@" names).
    QStringList names;
    for (int k = 0; k < Printer().FontCount(); ++k) {
        // The test for an empty name comes first, so name[0] is read only when there is a
        // character. An empty name stays in the list.
        const std::string name = Printer().Fonts(k);
        if (name.empty() || name[0] != '@') names.push_back(Q(name));
    }

    frmHeader = new QGroupBox(QString::fromUtf8("ﾍｯﾀﾞｰ"), this);
    frmFooter = new QGroupBox(QString::fromUtf8("ﾌｯﾀｰ"), this);
    QGroupBox* frames[2] = {frmHeader, frmFooter};
    for (int i = 0; i < 2; ++i) {
        QGroupBox* f = frames[i];
        f->setObjectName(i == 0 ? "frmHeader" : "frmFooter");
        // Frames are 960 twips apart and 900 high, which leaves a gap of 60 between the two.
        f->setGeometry(TwipsRect(120, 60 + i * 960, 4470, 900));
        lblFontName[i] = new QLabel(QString::fromUtf8("ﾌｫﾝﾄ名"), f);
        lblFontName[i]->setGeometry(TwipsRect(120, 300, 900, 255));
        cobFontName[i] = new QComboBox(f);
        cobFontName[i]->setObjectName(QString("cobFontName%1").arg(i));
        TypedComboBox(*cobFontName[i]);
        cobFontName[i]->setGeometry(TwipsRect(1020, 255, 2160, 315));
        cobFontName[i]->addItems(names);
        cmdDialog[i] = FormButton(f, QString::fromUtf8("参照"), i == 0 ? "cmdDialog0" : "cmdDialog1",
                                  TwipsRect(3300, 240, 1020, 345));
        lblFontSize[i] = new QLabel(QString::fromUtf8("ﾌｫﾝﾄ ｻｲｽﾞ"), f);
        lblFontSize[i]->setGeometry(TwipsRect(120, 615, 900, 255));
        cobFontSize[i] = new QComboBox(f);
        cobFontSize[i]->setObjectName(QString("cobFontSize%1").arg(i));
        TypedComboBox(*cobFontSize[i]);
        cobFontSize[i]->setGeometry(TwipsRect(1020, 570, 900, 315));
        for (int size : kDefaultFontSizes) cobFontSize[i]->addItem(QString::number(size));
        chkBold[i] = new QCheckBox(QString::fromUtf8("太字"), f);
        chkBold[i]->setObjectName(QString("chkBold%1").arg(i));
        chkBold[i]->setGeometry(TwipsRect(2160, 585, 900, 285));
        chkItalic[i] = new QCheckBox(QString::fromUtf8("斜体"), f);
        chkItalic[i]->setObjectName(QString("chkItalic%1").arg(i));
        chkItalic[i]->setGeometry(TwipsRect(3180, 585, 900, 285));

        const FontSetting s = RowSetting(i);
        // The stored name is set as edit text rather than chosen from the list, so a font the
        // printer does not have is still shown.
        cobFontName[i]->setEditText(Q(s.name));
        cobFontSize[i]->setEditText(Q(CStr(s.size)));
        // Only the exact text "True" ticks the box; anything else counts as off.
        chkBold[i]->setChecked(s.bold == "True");
        chkItalic[i]->setChecked(s.italic == "True");

        // Connected after the stored size is filled in, so that filling does not set off the
        // number check.
        connect(cobFontSize[i], &QComboBox::editTextChanged, this, [this, i] { cobFontSize_Change(i); });
        connect(cmdDialog[i], &QPushButton::clicked, this, [this, i] { cmdDialog_Click(i); });
    }
    OkCancelPlace(2220, 2010, 3450, 2010);

    // The tab order runs through the header row, then the footer row, then the two buttons. Each
    // pair is linked in turn, so a new control has to be put at its place in this array.
    QWidget* order[] = {cobFontName[0], cobFontSize[0], chkBold[0], chkItalic[0], cobFontName[1],
                        cobFontSize[1], chkBold[1],     chkItalic[1], cmdOK,      cmdCancel};
    for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
    QGuiApplication::restoreOverrideCursor();
}

// lineEdit() is null for a combo box that cannot be edited, so the size boxes must stay editable.
void HFDEFFON::cobFontSize_Change(int row) { TextNumberCheck(*cobFontSize[row]->lineEdit()); }

// The font dialog starts from what the controls show now, not from the stored settings. Its result
// goes back to the controls alone, so Cancel in this dialog still discards it. Setting the size
// text also runs cobFontSize_Change.
void HFDEFFON::cmdDialog_Click(int row) {
    FontChoice font{cobFontName[row]->currentText().toStdString(), SizeOfText(cobFontSize[row]->currentText()),
                    chkBold[row]->isChecked(), chkItalic[row]->isChecked()};
    if (!FontDialog(font)) return;
    cobFontName[row]->setEditText(Q(font.name));
    cobFontSize[row]->setEditText(Q(CStr(font.size)));
    chkBold[row]->setChecked(font.bold);
    chkItalic[row]->setChecked(font.italic);
}

bool HFDEFFON::OkClick() {
    // The texts are stored as typed; the readers of the fonts cope with a name or size that
    // cannot serve.
    for (int i = 0; i < 2; ++i) {
        // A local copy of references: the assignments below reach the global settings, not just s.
        const FontSetting s = RowSetting(i);
        s.name = cobFontName[i]->currentText().toStdString();
        s.size = SizeOfText(cobFontSize[i]->currentText());
        s.bold = chkBold[i]->isChecked() ? "True" : "False";
        s.italic = chkItalic[i]->isChecked() ? "True" : "False";
    }
    // No input is refused here, so the result is true in each case. A size box without a number is
    // stored as 0.
    return true;
}

void HeaderFooterFontShow() {
    HFDEFFON dialog;
    DialogExec(dialog);
}

// Both bands are checked before anything is shown, so two failed names bring up one message. A
// failed name is emptied, and a failed size becomes 12.
void HeaderFooterFontCheck() {
    bool nameFailed = false;
    if (!FontNameCheck(HeaderFontName)) {
        HeaderFontName.clear();
        nameFailed = true;
    }
    if (!FontNameCheck(FooterFontName)) {
        FooterFontName.clear();
        nameFailed = true;
    }
    if (!FontSizeCheck(HeaderFontSize)) HeaderFontSize = 12;
    if (!FontSizeCheck(FooterFontSize)) FooterFontSize = 12;
    // A size alone is put right silently; only a failed name needs the user's choice.
    if (!nameFailed) return;
    MsgBox("ﾍｯﾀﾞｰ/ﾌｯﾀｰのﾃﾞﾌｫﾙﾄ ﾌｫﾝﾄに ｴﾗｰ があります｡\rﾌｫﾝﾄを指定してください｡", MsgButtons::OK,
           MsgIcon::Exclamation);
    // The dialog opens on the values already replaced, so a failed name appears as an empty box.
    // If the user cancels, the name stays empty, as the check is not repeated.
    HeaderFooterFontShow();
}
