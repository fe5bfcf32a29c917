#pragma once
// The header and footer editor: the three texts of one band of the slot PageSheetNo, each in a
// font of its own, with keys for the date, time, course-name and maker fields. It edits the page
// setup's working copies and reports an accepted band through the page setup's hidden label.
#include <QDialog>
#include <QString>
#include <array>
#include <string>

#include "picture/header_footer_template.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

class HDEDITFR : public QDialog {
public:
    // caption "ﾍｯﾀﾞｰの編集" edits the header, any other the footer; report is the label that
    // hears "1" or "2" at OK (none: nobody is told).
    HDEDITFR(const std::string& caption, QLabel* report, QWidget* parent = nullptr);

    QToolBar* ToolbarHF = nullptr;
    QLabel* lblLeft = nullptr;
    QLabel* lblCenter = nullptr;
    QLabel* lblRight = nullptr;
    QPlainTextEdit* txtLeft = nullptr;
    QPlainTextEdit* txtCenter = nullptr;
    QPlainTextEdit* txtRight = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The box that had the focus last: 0 left, 1 centre, 2 right.
    int FocusBoxIndex = 0;

    // The template of a box's text in the box's font, and the editable text of a template, which
    // sets the box's font from the template's font codes.
    std::string Text2Data(QPlainTextEdit* TempControl) const;
    std::string Data2Text(const std::string& TempString, QPlainTextEdit* TempControl);
    // The font a box shows, as the templates name it.
    const TemplateFont& BoxFont(QPlainTextEdit* box) const;
    void SetBoxFont(QPlainTextEdit* box, const TemplateFont& font);

    void ToolbarHF_ButtonClick(const std::string& key);
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Header() const;
    int BoxIndex(const QPlainTextEdit* box) const;
    QPlainTextEdit* Box(int index) const;
    void FirstActivate();
    // Takes the box's new text, or gives it back its text before when the edit makes its template
    // longer than kTemplateMaxCharacters (and than it was): a box takes no more than a template
    // holds, as a text box of a maximum length.
    void BoxTextHold(int index);

    QLabel* report_ = nullptr;
    bool firstActivation_ = true;
    std::array<TemplateFont, 3> fonts_{};
    std::array<QString, 3> taken_{};
};

// Opens the editor modally with that caption for the slot PageSheetNo.
void HeaderFooterEditShow(const std::string& caption, QLabel* report);
