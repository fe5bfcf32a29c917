/*
 * Lets the user pick a folder in a tree and tests it with ProgramExecutableExists at each
 * selection; the result colours the message and enables or disables OK. OK stores the folder and
 * runs Main again, while Cancel, Esc and the frame end the program. The window is modeless and
 * lives on the heap, so both handlers dispose of it with deleteLater.
 */
#include "ui/dirform.h"

#include <QCloseEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

#include "document/settings.h"
#include "sheet/sheets.h"
#include "app/startup.h"
#include "platform/fonts.h"
#include "ui/dialog_exec.h"
#include "ui/twips.h"
#include "platform/program_folders.h"
#include "ui/program_start.h"

namespace {

// Becomes null by itself when the dialog is deleted, so no stale window is shown or returned.
QPointer<FOLDRECHECK> g_dialog;

}  // namespace

FOLDRECHECK::FOLDRECHECK(QWidget* parent) : QDialog(parent) {
    DialogFixedForm(*this, "FOLDRECHECK", QString::fromUtf8("起動ﾌｫﾙﾀﾞの設定"), 6645, 3090);

    model = new QFileSystemModel(this);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model->setRootPath("/");
    Dir1 = new QTreeView(this);
    Dir1->setObjectName("Dir1");
    Dir1->setModel(model);
    // Column 0, the name, stays; the model's other columns are hidden.
    for (int c = 1; c < model->columnCount(); ++c) Dir1->hideColumn(c);
    Dir1->header()->hide();
    Dir1->setGeometry(TwipsRect(60, 60, 6495, 2130 + 420));
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { FolderCheck(); });
    // A click on the row that is already current gives no currentChanged, so clicks are connected
    // too and test the folder again.
    connect(Dir1, &QTreeView::clicked, this, [this] { FolderCheck(); });

    lblCheck = new QLabel(this);
    lblCheck->setObjectName("lblCheck");
    lblCheck->setGeometry(TwipsRect(60, 2640, 4215, 375));
    lblCheck->setFrameShape(QFrame::Box);
    lblCheck->setAlignment(Qt::AlignCenter);
    lblCheck->setFont(MakeFont("ＭＳ Ｐゴシック", 12));
    lblCheck->setAutoFillBackground(true);

    cmbOK = FormButton(this, "OK", "cmbOK", TwipsRect(4320, 2640, 1095, 375));
    cmbOK->setDefault(true);
    cmbCancel = FormButton(this, "Cancel", "cmbCancel", TwipsRect(5460, 2640, 1095, 375));
    connect(cmbOK, &QPushButton::clicked, this, [this] { cmbOK_Click(); });
    connect(cmbCancel, &QPushButton::clicked, this, [this] { cmbCancel_Click(); });

    CentreOnScreen(*this);
    // Comes last because the check it sets off writes to lblCheck and cmbOK, which must exist by
    // then.
    SelectFolder(ProgramDirectory);
}

void FOLDRECHECK::SelectFolder(const std::string& folder) {
    const QModelIndex index = model->index(QString::fromStdString(folder));
    if (index.isValid()) {
        // When the current row changes, the signal runs FolderCheck at once and SelectedFolder is
        // already up to date; the test below then avoids a second check.
        Dir1->setCurrentIndex(index);
        Dir1->scrollTo(index);
    }
    if (!index.isValid() || SelectedFolder != folder) {
        // A folder the picker cannot show is still the one tested.
        SelectedFolder = folder;
        FolderCheck();
    }
}

void FOLDRECHECK::FolderCheck() {
    const QModelIndex current = Dir1->currentIndex();
    // With no current row, SelectedFolder keeps its value and that path is tested.
    if (current.isValid()) SelectedFolder = model->filePath(current).toStdString();
    QPalette palette = lblCheck->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    if (ProgramExecutableExists(SelectedFolder)) {
        lblCheck->setText(QString::fromUtf8("起動ﾌｫﾙﾀﾞとして適切です。"));
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        cmbOK->setEnabled(true);
    } else {
        lblCheck->setText(QString::fromUtf8("このﾌｫﾙﾀﾞは、指定できません。"));
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        cmbOK->setEnabled(false);
    }
    lblCheck->setPalette(palette);
}

void FOLDRECHECK::cmbOK_Click() {
    // Tested again at the press, since the folder's content may have changed after it was
    // selected.
    if (!ProgramExecutableExists(SelectedFolder)) return;
    // The folder is set before the settings are saved and before Main starts over, as both come
    // after the choice.
    ProgramDirectory = SelectedFolder;
    SettingsSave();
    unloading_ = true;
    hide();
    Main();
    // Deletion waits for the event loop, because this code still runs inside a signal of the
    // dialog's own button.
    deleteLater();
}

void FOLDRECHECK::cmbCancel_Click() {
    // The program ends at once: no settings are written, no file is deleted.
    unloading_ = true;
    hide();
    ProgramExit(0);
    deleteLater();
}

void FOLDRECHECK::closeEvent(QCloseEvent* event) {
    // Closed through its frame, the dialog ends the program as its Cancel does, so that no
    // process is left running without a window.
    if (!unloading_) {
        event->accept();
        cmbCancel_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void FOLDRECHECK::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Esc with reject(), which hides the window without running the Cancel
    // handler, and the program would go on without it.
    if (!EscapeClicksCancel(*event, *cmbCancel)) QDialog::keyPressEvent(event);
}

void FolderCheckShow() {
    // One dialog at a time: a second call brings the existing one to the front.
    if (!g_dialog) g_dialog = new FOLDRECHECK();
    g_dialog->setModal(false);
    g_dialog->show();
    g_dialog->raise();
}

FOLDRECHECK* FolderCheckWindow() { return g_dialog.data(); }
