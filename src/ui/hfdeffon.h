#pragma once
// The default header and footer fonts: the dialog of the Options menu, and the repair of the
// eight settings values that no command runs.
#include "ui/option_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class HFDEFFON : public OptionDialog {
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

    void cmdDialog_Click(int row);

protected:
    // OK stores the eight values as typed; OK, Cancel and the close box give the key box its
    // focus back through the shared unload handling.
    bool OkClick() override;

private:
    void cobFontSize_Change(int row);
};

// Shows the dialog modally.
void HeaderFooterFontShow();

// Clears a default font name that cannot serve, puts a size that cannot serve back to 12, and
// after a bad name says so and opens the dialog.
void HeaderFooterFontCheck();
