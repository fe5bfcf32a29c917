#include "ui/openform.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "sheet/sheets.h"
#include "app/startup.h"
#include "platform/msgbox.h"
#include "ui/dialog_exec.h"
#include "ui/fastform.h"
#include "ui/twips.h"
#include "ui/program_start.h"

OPENFORM::OPENFORM(QWidget* parent) : QDialog(parent) {
    DialogFixedForm(*this, "OPENFORM", kAppTitle, 4005, 2415);

    const QIcon icons[2] = {style()->standardIcon(QStyle::SP_FileIcon),
                            style()->standardIcon(QStyle::SP_DialogOpenButton)};
    const char* captions[2] = {"新規作成", "ﾌｧｲﾙを開く"};
    const int tops[2] = {90, 1500};
    for (int i = 0; i < 2; ++i) {
        pctNew[i] = new QLabel(this);
        pctNew[i]->setGeometry(TwipsRect(480, tops[i], 240, 240));
        pctNew[i]->setPixmap(icons[i].pixmap(pctNew[i]->size()));
        optNew[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        optNew[i]->setObjectName(QString("optNew%1").arg(i));
        optNew[i]->setGeometry(TwipsRect(750, tops[i], 1185 + 600, 225 + 60));
        connect(optNew[i], &QRadioButton::clicked, this, [this] { optNew_Click(); });
    }
    frmCircuitType = new QGroupBox(QString::fromUtf8("ｻｰｷｯﾄ ﾀｲﾌﾟ 選択"), this);
    frmCircuitType->setGeometry(TwipsRect(750, 390, 2745, 825 + 120));
    const char* circuits[2] = {"ｼﾞｬﾊﾟﾝ ｶｯﾌﾟ ｼﾞｭﾆｱ ｻｰｷｯﾄ", "ｵｰﾊﾞﾙ ﾎｰﾑ ｻｰｷｯﾄ"};
    const int circuitTops[2] = {210, 510};
    for (int i = 0; i < 2; ++i) {
        optCircuit[i] = new QRadioButton(QString::fromUtf8(circuits[i]), frmCircuitType);
        optCircuit[i]->setObjectName(QString("optCircuit%1").arg(i));
        optCircuit[i]->setGeometry(TwipsRect(120, circuitTops[i] + 60, 2535, 195 + 90));
    }
    // The keys keep their sizes, but Cancel stands a gap of 45 twips (as in the start-folder
    // dialog) right of OK's edge: the toolkit draws a key's frame out to its rectangle, and two
    // keys edge to edge read as one.
    cmdOK = FormButton(this, "OK", "cmdOK", TwipsRect(870, 2070, 1080, 285));
    cmdOK->setDefault(true);
    cmdCancel = FormButton(this, "Cancel", "cmdCancel", TwipsRect(1950 + 45, 2085, 1065, 270));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // The new course of the Jr circuit is chosen when the dialog opens.
    optNew[0]->setChecked(true);
    optCircuit[0]->setChecked(true);
    optNew_Click();
    CentreOnScreen(*this);
}

void OPENFORM::optNew_Click() {
    const bool newCourse = optNew[0]->isChecked();
    frmCircuitType->setEnabled(newCourse);
    optCircuit[0]->setEnabled(newCourse);
    optCircuit[1]->setEnabled(newCourse);
}

void OPENFORM::cmdOK_Click() {
    if (optNew[0]->isChecked()) {
        StartOpenFlag = false;
        StartAction = 1;
        ActiveCircuit = optCircuit[0]->isChecked() ? 6 : 1;
    } else {
        StartOpenFlag = true;
        StartAction = 2;
    }
    done(Accepted);
}

void OPENFORM::cmdCancel_Click() {
    ProgramEnd();
    // Only reached when the end was held up (no sheet is open yet, so this is a test's end).
    done(Rejected);
}

void OPENFORM::done(int result) {
    SplashUnload();
    QDialog::done(result);
}

void OPENFORM::keyPressEvent(QKeyEvent* event) {
    // Esc is the Cancel button's key.
    if (!EscapeClicksCancel(*event, *cmdCancel)) QDialog::keyPressEvent(event);
}

void StartDialogShow() {
    OPENFORM dialog;
    DialogExec(dialog);
}
