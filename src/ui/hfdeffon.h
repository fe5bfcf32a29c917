#pragma once
// The default header and footer fonts: the dialog of the Options menu, and the repair of the
// eight settings values that no command runs.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class HFDEFFON : public QDialog {
public:
    explicit HFDEFFON(QWidget* parent = nullptr);

    // Row 0 the header, row 1 the footer.
    QGroupBox* frmHeader = nullptr;
    QGroupBox* frmFooter = nullptr;
    QLabel* lblFontName[2] = {};
    QComboBox* cobFontName[2] = {};
    QLabel* lblFontSize[2] = {};
    QComboBox* cobFontSize[2] = {};
    QCheckBox* chkBold[2] = {};
    QCheckBox* chkItalic[2] = {};
    QPushButton* cmdDialog[2] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdDialog_Click(int row);
    void cmdOK_Click();
    void cmdCancel_Click();
    void done(int result) override;

private:
    void cobFontSize_Change(int row);
};

// Shows the dialog modally.
void HeaderFooterFontShow();

// Clears a default font name that cannot serve, puts a size that cannot serve back to 12, and
// after a bad name says so and opens the dialog.
void HeaderFooterFontCheck();
