#pragma once
// The start-folder dialog: shown in place of everything else when the program folder does not
// hold the program's executable. The user picks the folder that does; it becomes the program
// folder, goes into the settings file, and the start begins again.
#include <QDialog>
#include <string>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

class FOLDRECHECK : public QDialog {
public:
    FOLDRECHECK(QWidget* parent = nullptr);

    QTreeView* Dir1 = nullptr;          // the folder picker
    QFileSystemModel* model = nullptr;
    QLabel* lblCheck = nullptr;
    QPushButton* cmbOK = nullptr;
    QPushButton* cmbCancel = nullptr;
    std::string SelectedFolder;

    // Points the picker at a folder (as a click on it does).
    void SelectFolder(const std::string& folder);
    void FolderCheck();
    void cmbOK_Click();
    void cmbCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool unloading_ = false;
};

// Shows the start-folder dialog, modeless.
void FolderCheckShow();
// The dialog while it is shown (tests).
FOLDRECHECK* FolderCheckWindow();
