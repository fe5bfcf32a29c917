/*
 * Three text boxes are filled from the templates of one band, and the templates are written back
 * only at OK. Data2Text splits a template into plain text and a font, and Text2Data joins the two
 * again, which is why each box has its font in fonts_. FirstActivate fills the boxes once. From
 * then on BoxTextHold tests each text change against the template length limit and falls back on
 * taken_, the last text accepted. The window title decides between header and footer, and
 * PageSheetNo chooses the sheet.
 */
#include "ui/hdeditfr.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

#include "document/course_document.h"
#include "picture/picture_window.h"
#include "platform/common_dialogs.h"
#include "platform/fonts.h"
#include "sheet/sheets.h"
#include "ui/dialog_exec.h"
#include "ui/tool_images.h"
#include "ui/twips.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A PageSheetNo outside the slots is pulled to the nearest one, so the index stays in range.
Sheet& EditedSheet() { return Sheets[static_cast<size_t>(std::clamp(PageSheetNo, 0, kSheetSlots - 1))]; }

// The band's three working copies, left, centre, right.
std::array<std::string*, 3> BandCopies(bool header) {
    Sheet& s = EditedSheet();
    if (header) return {&s.HeaderLeftTemp, &s.HeaderCenterTemp, &s.HeaderRightTemp};
    return {&s.FooterLeftTemp, &s.FooterCenterTemp, &s.FooterRightTemp};
}

}  // namespace

// The boxes stay empty here; FirstActivate fills them when the dialog is shown. The report label
// may be null and is not owned.
HDEDITFR::HDEDITFR(const std::string& caption, QLabel* report, QWidget* parent) : QDialog(parent), report_(report) {
    DialogFixedForm(*this, "HDEDITFR", Q(caption), 7635, 2760);

    ToolbarHF = new QToolBar(this);
    ToolbarHF->setObjectName("ToolbarHF");
    ToolbarHF->setGeometry(TwipsRect(0, 0, 7635, 420));
    struct Key { const char* key; const char* tip; };
    const Key keys[] = {{"Font", "ﾌｫﾝﾄ"}, {"Date", "日付"}, {"Time", "時刻"}, {"CourseName", "ｺｰｽ名"},
                        {"Maker", "作成者名"}, {"Exit", "閉じる"}};
    for (const Key& k : keys) {
        if (std::string(k.key) == "Exit") ToolbarHF->addSeparator();
        QAction* a = ToolbarHF->addAction(ToolImage(k.key), QString::fromUtf8(k.tip));
        a->setObjectName(k.key);
        a->setToolTip(QString::fromUtf8(k.tip));
        // The lambda keeps its own copy of the key, as the loop variable is gone by the time a
        // button is pressed.
        const std::string key = k.key;
        connect(a, &QAction::triggered, this, [this, key] { ToolbarHF_ButtonClick(key); });
    }

    const char* captions[3] = {"左部", "中央部 ", "右部"};
    const char* names[3] = {"txtLeft", "txtCenter", "txtRight"};
    QLabel** labels[3] = {&lblLeft, &lblCenter, &lblRight};
    QPlainTextEdit** boxes[3] = {&txtLeft, &txtCenter, &txtRight};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(QString::fromUtf8(captions[i]), this);
        (*labels[i])->setGeometry(TwipsRect(120 + i * 2505, 480, 2415, 255));
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(names[i]);
        box->setGeometry(TwipsRect(120 + i * 2505, 750, 2415, 1485));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The filter notes which box gets the focus, so that the tool bar keys know where to act.
        box->installEventFilter(this);
        connect(box, &QPlainTextEdit::textChanged, this, [this, i] { BoxTextHold(i); });
        *boxes[i] = box;
    }
    cmdOK = FormButton(this, "OK", "cmdOK", TwipsRect(5040, 2325, 1140, 375));
    cmdOK->setDefault(true);
    cmdCancel = FormButton(this, "Cancel", "cmdCancel", TwipsRect(6255, 2325, 1140, 375));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    setTabOrder(txtLeft, txtCenter);
    setTabOrder(txtCenter, txtRight);
    setTabOrder(txtRight, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    CentreOnScreen(*this);
}

// The title is the only record of the band being edited. It is compared exactly, and again at OK,
// so changing it while the dialog is open would send the texts to the other band.
bool HDEDITFR::Header() const { return windowTitle() == QString::fromUtf8("ﾍｯﾀﾞｰの編集"); }

// An index other than 1 or 2 means the left box, and BoxIndex likewise gives 0 for an unknown box,
// so the arrays of three are never indexed out of range.
QPlainTextEdit* HDEDITFR::Box(int index) const {
    return index == 1 ? txtCenter : index == 2 ? txtRight : txtLeft;
}

int HDEDITFR::BoxIndex(const QPlainTextEdit* box) const {
    return box == txtCenter ? 1 : box == txtRight ? 2 : 0;
}

const TemplateFont& HDEDITFR::BoxFont(QPlainTextEdit* box) const { return fonts_[static_cast<size_t>(BoxIndex(box))]; }

// Change a box's font through here only: fonts_ is what goes into the template, while the widget's
// font is just what the user sees.
void HDEDITFR::SetBoxFont(QPlainTextEdit* box, const TemplateFont& font) {
    fonts_[static_cast<size_t>(BoxIndex(box))] = font;
    box->setFont(MakeFont(font.name, font.size, font.bold, font.italic));
}

std::string HDEDITFR::Text2Data(QPlainTextEdit* TempControl) const {
    // The leading :: picks the free function; without it the name would mean this member.
    return ::Text2Data(TempControl->toPlainText().toStdString(), BoxFont(TempControl));
}

std::string HDEDITFR::Data2Text(const std::string& TempString, QPlainTextEdit* TempControl) {
    // The box's present font goes in as the starting value, and the free function may change it.
    // The box must therefore have its default font before this is called.
    TemplateFont font = BoxFont(TempControl);
    const std::string text = ::Data2Text(TempString, font);
    SetBoxFont(TempControl, font);
    return text;
}

// Runs at each text change, typed, pasted or set by the tool bar.
void HDEDITFR::BoxTextHold(int index) {
    QPlainTextEdit* box = Box(index);
    QString& taken = taken_[static_cast<size_t>(index)];
    const QString text = box->toPlainText();
    const TemplateFont& font = BoxFont(box);
    // What counts is the length of the whole template in the box's font, not of the visible text
    // alone.
    const size_t length = TemplateLength(text.toStdString(), font);
    // A text over the limit still passes if it is no longer than the one before. So a stored
    // template 5 characters over can be cut to 3 over, but not grow to 6 over.
    if (length <= kTemplateMaxCharacters || length <= TemplateLength(taken.toStdString(), font)) {
        taken = text;
        return;
    }
    // The caret goes back to where the edit began.
    const int caret = std::clamp(box->textCursor().position() - int(text.size() - taken.size()), 0, int(taken.size()));
    // Without the blocker, putting the old text back would signal a change and call this method
    // again.
    const QSignalBlocker block(box);
    box->setPlainText(taken);
    QTextCursor cursor = box->textCursor();
    // setPlainText moves the caret to the start, so the place worked out before is restored. If 1
    // character typed at position 4 is refused, the caret stands at 5 and returns to 5 - 1 = 4.
    cursor.setPosition(caret);
    box->setTextCursor(cursor);
}

void HDEDITFR::FirstActivate() {
    // Both showing and activation lead here, and activation recurs when the user comes back to the
    // dialog. The flag keeps a second run from overwriting what was typed.
    if (!firstActivation_) return;
    firstActivation_ = false;
    const bool header = Header();
    const TemplateFont band = BandDefaultFont(header ? "H" : "F");
    const auto copies = BandCopies(header);
    for (int i = 0; i < 3; ++i) {
        QPlainTextEdit* box = Box(i);
        // The band's default font must be in place first, because Data2Text starts from the box's
        // font.
        SetBoxFont(box, band);
        // What the band holds is taken as it stands, whatever its length.
        const QString text = Q(Data2Text(*copies[static_cast<size_t>(i)], box));
        // Set before setPlainText, whose change signal runs BoxTextHold. That then compares the
        // text with itself and accepts it even when it is over the limit.
        taken_[static_cast<size_t>(i)] = text;
        box->setPlainText(text);
    }
}

bool HDEDITFR::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FirstActivate();
    return QDialog::event(e);
}

void HDEDITFR::showEvent(QShowEvent* e) {
    // The boxes are filled before anything can be typed, whether or not the window manager
    // activates the window.
    FirstActivate();
    QDialog::showEvent(e);
}

bool HDEDITFR::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i) {
            QPlainTextEdit* box = Box(i);
            if (box != watched) continue;
            // The index is kept when the focus moves on to something other than a box, so a tool
            // bar key still acts on the last box used.
            FocusBoxIndex = i;
            box->moveCursor(QTextCursor::End);
        }
    }
    return QDialog::eventFilter(watched, e);
}

void HDEDITFR::ToolbarHF_ButtonClick(const std::string& key) {
    QPlainTextEdit* box = Box(FocusBoxIndex);
    const char* placeholder = key == "Date"         ? kPlaceholderDate
                              : key == "Time"       ? kPlaceholderTime
                              : key == "CourseName" ? kPlaceholderCourse
                              : key == "Maker"      ? kPlaceholderMaker
                                                    : nullptr;
    if (placeholder) {
        // Inserted at the caret; a selection is kept, not replaced.
        const QString text = box->toPlainText();
        const int caret = box->textCursor().selectionStart();
        // With the caret after A in "AB", a placeholder P gives "APB". Setting the text runs
        // BoxTextHold, which puts the old text back if the template would be too long.
        box->setPlainText(text.left(caret) + QString::fromUtf8(placeholder) + text.mid(caret));
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        return;
    }
    if (key == "Font") {
        const TemplateFont& f = BoxFont(box);
        // The dialog works on a copy, so cancelling leaves the box's font alone.
        FontChoice choice{f.name, f.size, f.bold, f.italic};
        if (!FontDialog(choice)) return;
        const TemplateFont chosen{choice.name, choice.size, choice.bold, choice.italic};
        // A font whose name would make the box's template too long is not taken.
        const std::string text = box->toPlainText().toStdString();
        const size_t length = TemplateLength(text, chosen);
        // The same rule as in BoxTextHold: an overlong template is refused only when it is longer
        // than with the present font.
        if (length > kTemplateMaxCharacters && length > TemplateLength(text, f)) return;
        SetBoxFont(box, chosen);
        box->setFocus();
    }
    // "Exit" does nothing.
}

// The working copies are written before the label is set, so whoever reads "1" or "2" there finds
// the new texts in place.
void HDEDITFR::cmdOK_Click() {
    const auto copies = BandCopies(Header());
    for (int i = 0; i < 3; ++i) *copies[static_cast<size_t>(i)] = Text2Data(Box(i));
    if (report_) report_->setText(Header() ? "1" : "2");
    done(Accepted);
}

// There is nothing to undo, as the working copies are not touched before OK.
void HDEDITFR::cmdCancel_Click() { done(Rejected); }

void HeaderFooterEditShow(const std::string& caption, QLabel* report) {
    HDEDITFR editor(caption, report);
    DialogExec(editor);
}
