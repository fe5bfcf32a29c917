#pragma once
// The start dialog: a new course of either circuit system, or a course document to open.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class OPENFORM : public QDialog {
public:
    OPENFORM(QWidget* parent = nullptr);

    QRadioButton* optNew[2] = {};
    QLabel* pctNew[2] = {};
    QGroupBox* frmCircuitType = nullptr;
    QRadioButton* optCircuit[2] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void optNew_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Unload: the splash goes with the dialog, however the dialog is closed.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the start dialog modally; its choice is left in StartAction, StartOpenFlag and
// ActiveCircuit.
void StartDialogShow();
